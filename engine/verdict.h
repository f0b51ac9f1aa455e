// The verdict from T + N and its threshold.
#pragma once

#include <cstdint>

namespace engine {

// Names are similar when T + N falls below this; the threshold itself is not.
inline constexpr std::int32_t kSimilarityThreshold = 50;

inline constexpr bool VerdictIsSimilar(std::int32_t valueTPlusN) {
    return valueTPlusN < kSimilarityThreshold;
}

}  // namespace engine
