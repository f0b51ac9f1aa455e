// Screening a whole register: lines, workers, judgements and counts.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "screen/reading_judgement.h"
#include "screen/skip_reason.h"

namespace engine {
class LoadedTables;
}  // namespace engine

namespace screen {

class WorkerPool;

struct ScreenSettings {
    std::string candidate;         // UTF-8, as typed
    bool fold = false;             // fold kana and full-width letters first
    bool pad = false;              // mend lengths that differ by one or two units
    bool keepAll = false;          // keep the dissimilar readings too
    bool recordSkips = false;      // keep the line and reason of every skipped line
    bool stopAtFirstSkip = false;  // a line that cannot be judged ends the screen
    unsigned threads = 0;          // 0: one per core
    // Keep only this many readings, those of the lowest T+N (ties: the
    // first in register order), so that memory stays bounded by it.
    std::optional<std::size_t> keepBest;
};

struct ScreenedReading {
    std::uint64_t line = 0;  // from 1, counting every line of the register
    std::string id;          // UTF-8, as in the register
    std::string reading;
    JudgedPair judged;
    bool similar = false;
};

struct SkippedLine {
    std::uint64_t line = 0;
    SkipReason reason = SkipReason::NotText;
};

// A table lookup that failed while judging a line; the message is code page
// 932 text, as the engine gives it.
struct TableFailure {
    std::uint64_t line = 0;
    std::string message;
};

struct ScreenResult {
    std::uint64_t readingsRead = 0;  // lines that are not empty
    std::uint64_t judged = 0;
    std::uint64_t similar = 0;
    SkipCounts skipped{};
    std::vector<ScreenedReading> readings;  // similar ones (all with keepAll), register order
    std::vector<SkippedLine> skippedLines;  // when recorded, and the one that stopped a strict screen
    std::optional<TableFailure> tableFailure;
    bool stoppedAtSkip = false;

    bool Stopped() const { return stoppedAtSkip || tableFailure.has_value(); }
};

// Screens a register piece by piece against one candidate, spreading each
// piece over all workers. Results come out in register order whatever the
// number of workers. A table failure, or under stopAtFirstSkip a line that
// cannot be judged, stops the screen at the first such line; the counts are
// then those of the lines before it.
class RegisterScreener {
public:
    RegisterScreener(const ScreenSettings& settings, const engine::LoadedTables& tables);
    ~RegisterScreener();

    // Screens whole lines. Every piece but the register's last ends with a
    // line break, and one that ends with CR is not followed by an LF.
    void Feed(std::string_view lines);
    // Counts one line that was too long to keep as skipped.
    void FeedOverlongLine();

    bool Stopped() const { return result_.Stopped(); }
    // Lines handled so far; safe to read from another thread.
    std::uint64_t LinesDone() const { return linesDone_.load(std::memory_order_relaxed); }

    ScreenResult Finish();

private:
    struct Chunk;
    class LineJudge;

    void Merge(std::vector<Chunk>& chunks);
    void KeepBest();

    ScreenSettings settings_;
    std::unique_ptr<LineJudge> judge_;
    std::unique_ptr<WorkerPool> pool_;
    std::uint64_t linesBefore_ = 0;
    std::atomic<std::uint64_t> linesDone_{0};
    ScreenResult result_;
};

// The screen of a whole register held in memory: any bytes at all (invalid
// UTF-8, NUL bytes, enormous lines, CR LF, no final line break).
ScreenResult ScreenRegister(std::string_view registerBytes, const ScreenSettings& settings,
                            const engine::LoadedTables& tables);

}  // namespace screen
