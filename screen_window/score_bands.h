// How many marks fall in each band of T+N, for the chart of a screen's field.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace screen_window {

// Below 30, 30–39, 40–49, 50–59, 60–69, 70 and above.
inline constexpr std::size_t kScoreBands = 6;
using BandCounts = std::array<std::uint64_t, kScoreBands>;

// The band a T+N falls in.
std::size_t BandOf(std::int32_t tPlusN);

// The band's label: "30未満", "30–39", …, "70以上".
std::string_view BandLabel(std::size_t band);

}  // namespace screen_window
