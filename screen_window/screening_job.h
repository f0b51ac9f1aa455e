// A screening run for the window on a thread of its own: started with a
// request, asked to stop, telling how far it has come and, on the window's
// thread, what it gave.
#pragma once

#include <QObject>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "screen/candidate_check.h"
#include "screen/screen_job.h"
#include "screen_window/results_model.h"

namespace engine {
class LoadedTables;
}  // namespace engine

namespace screen_window {

// What a screen asks for: the register, how it is laid out, the settings
// (the candidates not refused, folding, padding, what is kept, the goods).
struct ScreeningRequest {
    std::string registerPath;
    // The register is a database, screened from its snapshot: of its
    // pending and live marks, or of all with `allStatuses`.
    bool database = false;
    bool allStatuses = false;
    screen::RegisterLayout layout;
    screen::ScreenSettings settings;
};

// How far a running screen has come, and whether it should stop; written by
// the screen's thread, read and set by the window's.
class ScreeningProgress {
public:
    void Stop() { stop_.store(true, std::memory_order_relaxed); }
    bool StopRequested() const { return stop_.load(std::memory_order_relaxed); }

    void Report(std::uint64_t bytesDone, std::uint64_t linesDone) {
        bytesDone_.store(bytesDone, std::memory_order_relaxed);
        linesDone_.store(linesDone, std::memory_order_relaxed);
    }
    void SetTotal(std::uint64_t bytes) { bytesTotal_.store(bytes, std::memory_order_relaxed); }
    std::uint64_t BytesDone() const { return bytesDone_.load(std::memory_order_relaxed); }
    std::uint64_t BytesTotal() const { return bytesTotal_.load(std::memory_order_relaxed); }
    std::uint64_t LinesDone() const { return linesDone_.load(std::memory_order_relaxed); }

private:
    std::atomic<bool> stop_{false};
    std::atomic<std::uint64_t> bytesDone_{0};
    std::atomic<std::uint64_t> bytesTotal_{0};
    std::atomic<std::uint64_t> linesDone_{0};
};

// A screen as asked for and what it gave, for the table, the evidence and
// the report.
struct FinishedScreen {
    ScreeningRequest request;
    std::vector<screen::CandidateLine> candidates;  // all, refused ones too, in order
    std::vector<std::pair<std::string, std::string>> options;  // as vorud would be given them
    // The results, also of the lines before a failure; none when the
    // screen gave none.
    std::shared_ptr<const ScreenedResults> screened;
    std::optional<std::uint64_t> registerBytes;
    std::optional<screen::ScreenFailure> failure;

    bool Incomplete() const { return failure && failure->kind == screen::ScreenFailureKind::Cancelled; }
};

// The failure as the window tells it (UTF-8); empty for none.
std::string FailureText(const FinishedScreen& finished);

class ScreeningJob : public QObject {
public:
    // Given the screen and its rows on the window's thread.
    using Finished = std::function<void(std::shared_ptr<FinishedScreen>, std::vector<ResultRow>)>;

    ScreeningJob(std::shared_ptr<const engine::LoadedTables> tables, Finished onFinished, QObject* parent = nullptr);
    ScreeningJob(const ScreeningJob&) = delete;
    ScreeningJob& operator=(const ScreeningJob&) = delete;
    // Stops a screen that is running and waits for its thread.
    ~ScreeningJob() override;

    // Starts screening what `finished` asks for; false, with the reason in
    // `failure`, when its thread cannot be started.
    bool Start(std::shared_ptr<FinishedScreen> finished, std::string& failure);
    void Stop();
    bool Running() const { return worker_.joinable(); }
    // Of the screen running, or the last one.
    const ScreeningProgress& Progress() const { return *progress_; }

private:
    void Ended(std::shared_ptr<FinishedScreen> finished, std::vector<ResultRow> rows);

    std::shared_ptr<const engine::LoadedTables> tables_;
    Finished onFinished_;
    std::shared_ptr<ScreeningProgress> progress_ = std::make_shared<ScreeningProgress>();
    std::thread worker_;
    // The register being screened: a named pipe's open that waits for a
    // writer is let go when the screen stops.
    std::string registerPath_;
};

}  // namespace screen_window
