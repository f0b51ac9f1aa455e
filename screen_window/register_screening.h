// Screening a register file in-process for the window, on the screening
// library's entry point: stopping on request and telling how far it has come.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "screen/register_layout.h"
#include "screen/register_screen.h"

namespace engine {
class LoadedTables;
}  // namespace engine

namespace screen_window {

// What a screen asks for: the register, how it is laid out, the settings
// (candidates, folding, padding, what is kept, the goods).
struct ScreeningRequest {
    std::string registerPath;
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

// What a screen gave: the results, or what kept it from giving them.
struct ScreeningOutcome {
    std::optional<screen::RegisterResults> results;
    bool incomplete = false;  // stopped on request: the results are those of the lines before
    std::string failure;      // UTF-8, naming what and where; empty when the screen ran
    std::optional<std::uint64_t> registerBytes;
};

// Screens the register against the request's candidates, every one of
// which must be accepted. Never throws: a register that cannot be opened or
// read, a header lacking a chosen column, a table that cannot be read and
// memory running out all come back as the failure.
ScreeningOutcome RunScreening(const ScreeningRequest& request, const engine::LoadedTables& tables,
                              ScreeningProgress& progress);

}  // namespace screen_window
