// The bands of T+N the chart counts marks in.
#include "screen_window/score_bands.h"

#include <algorithm>

namespace screen_window {

// Places a T+N in one of six bands: 29 gives 0, 30 and 39 give 1, 70 or more gives 5; the label
// lookup caps its index at the last band too.
std::size_t BandOf(std::int32_t tPlusN) {
    if (tPlusN < 30) return 0;
    return std::min<std::size_t>(static_cast<std::size_t>(tPlusN - 30) / 10 + 1, kScoreBands - 1);
}

std::string_view BandLabel(std::size_t band) {
    static constexpr std::array<std::string_view, kScoreBands> kLabels = {"30未満", "30–39", "40–49",
                                                                          "50–59",  "60–69", "70以上"};
    return kLabels[std::min(band, kScoreBands - 1)];
}

}  // namespace screen_window
