// What a screen tells while it runs, and how it is asked to stop.
#pragma once

#include <cstdint>
#include <optional>

namespace screen {

// A snapshot of a screen's progress, for a progress bar.
struct ScreenProgress {
    std::uint64_t bytesDone = 0;               // read from the source
    std::optional<std::uint64_t> bytesTotal;  // when the source's size is known
    std::uint64_t linesDone = 0;               // judged, the header row too
};

// What a screen tells while it runs, and how it is asked to stop. The calls
// come from the screen's threads: never two Progressed at once, nor two
// StopRequested, but the one may come while the other runs.
class ScreenObserver {
public:
    virtual ~ScreenObserver() = default;
    // Now and then: at least once a block of the register, and once at the
    // end.
    virtual void Progressed(const ScreenProgress&) {}
    // Asked before each piece is judged and each block read: true stops the
    // screen soon, with what was judged so far, marked incomplete.
    virtual bool StopRequested() { return false; }
};

}  // namespace screen
