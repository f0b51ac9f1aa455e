// The progress line a long screen keeps on standard error.
#include "cli/progress_line.h"

#include <unistd.h>

#include <cstdio>

namespace cli {
namespace {

// Redraws one terminal line in place while a screen runs: Progressed limits itself by the clock
// and prints figures measured since construction, and shown_ tells Clear and the destructor
// whether a line needs erasing.
constexpr std::chrono::seconds kQuietStart{1};
constexpr std::chrono::milliseconds kRefresh{200};

}  // namespace

ProgressLine::ProgressLine() : terminal_(::isatty(STDERR_FILENO) == 1) {}

ProgressLine::~ProgressLine() { Clear(); }

void ProgressLine::Progressed(const screen::ScreenProgress& progress) {
    if (!terminal_) return;
    const std::uint64_t readingsDone = progress.linesDone;
    const std::uint64_t bytesDone = progress.bytesDone;
    const std::optional<std::uint64_t>& totalBytes = progress.bytesTotal;
    const Clock::time_point now = Clock::now();
    // Past this check at least a second has gone by, so the rate below never divides by zero.
    if (now - start_ < kQuietStart || (shown_ && now - lastShown_ < kRefresh)) return;
    const double seconds = std::chrono::duration<double>(now - start_).count();
    std::fprintf(stderr, "\r\033[K%llu readings, %.0f/s",
                 static_cast<unsigned long long>(readingsDone), static_cast<double>(readingsDone) / seconds);
    // Scales the time spent by the bytes left: 25 of 100 bytes in 10 s gives 10 * 75 / 25 = 30 s.
    // A count above the total would wrap the unsigned subtraction.
    if (totalBytes && bytesDone > 0 && bytesDone <= *totalBytes) {
        const double left = seconds * static_cast<double>(*totalBytes - bytesDone) / static_cast<double>(bytesDone);
        std::fprintf(stderr, ", %.0f s left", left);
    }
    std::fflush(stderr);
    shown_ = true;
    lastShown_ = now;
}

void ProgressLine::Clear() {
    if (!shown_) return;
    std::fprintf(stderr, "\r\033[K");
    std::fflush(stderr);
    shown_ = false;
}

}  // namespace cli
