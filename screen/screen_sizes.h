// The sizes a screen works in unless its settings say otherwise.
#pragma once

#include <cstddef>

namespace screen {

// The register is read this much at a time, into one of three buffers while
// the workers judge the others; larger blocks cost memory and gain nothing.
inline constexpr std::size_t kRegisterBlockBytes = 4 * 1024 * 1024;

// Pieces of about this size are handed to the workers one at a time; small
// enough to keep every core busy, large enough to cost nothing to hand out.
inline constexpr std::size_t kChunkBytes = 64 * 1024;

// What a tally holds in memory by default: about 2 MiB of hashes of runs and
// as much of readings beyond their run's first; the rest is in a temporary
// file.
inline constexpr std::size_t kMarkTallyMemory = 4 * 1024 * 1024;

}  // namespace screen
