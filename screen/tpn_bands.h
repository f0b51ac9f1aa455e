// The listed marks counted by bands of T+N, for the charts of the report
// and the screening window: how near the marks come, with the verdict's
// threshold of 50 between the third band and the fourth.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "screen/listed_marks.h"

namespace screen {

class KeptReadings;

// Below 30, 30–39, 40–49, 50–59, 60–69, 70 and above.
inline constexpr std::size_t kTPlusNBands = 6;
using TPlusNBandCounts = std::array<std::uint64_t, kTPlusNBands>;

// The band of a T+N.
std::size_t TPlusNBand(std::int32_t tPlusN);

// The band's name as a chart labels it: "<30", "30–39", …, "70+".
std::string_view TPlusNBandLabel(std::size_t band);

// The listed marks in each band, by the T+N of the reading each is listed under.
TPlusNBandCounts CountTPlusNBands(const KeptReadings& readings, const std::vector<ListedMark>& listed);

}  // namespace screen
