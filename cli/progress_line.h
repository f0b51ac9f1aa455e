// The progress line a long screen keeps on standard error.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "screen/screen_observer.h"

namespace cli {

// A line on standard error that tells how a long screen is going: readings
// done, their rate and, when the register's size is known, the time left.
// It appears only once the work has taken a second, and only when standard
// error is a terminal.
class ProgressLine : public screen::ScreenObserver {
public:
    ProgressLine();
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;
    ~ProgressLine() override;

    void Progressed(const screen::ScreenProgress& progress) override;
    // Removes the line, so that what follows starts on a clean line.
    void Clear();

private:
    using Clock = std::chrono::steady_clock;

    bool terminal_;
    Clock::time_point start_ = Clock::now();
    Clock::time_point lastShown_{};
    bool shown_ = false;
};

}  // namespace cli
