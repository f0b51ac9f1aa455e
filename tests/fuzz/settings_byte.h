// SetFromBytes: the screen's settings as both register targets take them from their bytes.
#pragma once

#include <cstddef>

#include "screen/register_screen.h"

namespace fuzzing {

// Bit 0 fold, 1 pad, 2 all readings kept, 3 strict, 4 skipped lines
// recorded, 5-6 workers less one; bit 7 is the target's own. With `top`
// (0: none, else top + 1) the screen keeps only the readings of that many
// marks, as with vorud's --top.
inline void SetFromBytes(std::size_t bits, std::size_t top, screen::ScreenSettings& settings) {
    settings.fold = (bits & 1U) != 0;
    settings.pad = (bits & 2U) != 0;
    settings.keepAll = (bits & 4U) != 0;
    settings.stopAtFirstSkip = (bits & 8U) != 0;
    settings.recordSkips = (bits & 16U) != 0;
    settings.threads = 1 + static_cast<unsigned>((bits >> 5) & 3U);
    if (top != 0) settings.keepBest = top - 1;
}

}  // namespace fuzzing
