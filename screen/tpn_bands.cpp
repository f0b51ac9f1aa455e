// Counting the listed marks by bands of T+N.
#include "screen/tpn_bands.h"

#include <algorithm>

#include "screen/tally/kept_readings.h"

namespace screen {
namespace {

constexpr std::int32_t kFirstStart = 30;
constexpr std::int32_t kBandWidth = 10;

constexpr std::string_view kLabels[kTPlusNBands] = {"<30", "30–39", "40–49", "50–59", "60–69", "70+"};

}  // namespace

std::size_t TPlusNBand(std::int32_t tPlusN) {
    if (tPlusN < kFirstStart) return 0;
    const std::int64_t above = (static_cast<std::int64_t>(tPlusN) - kFirstStart) / kBandWidth + 1;
    return static_cast<std::size_t>(std::min<std::int64_t>(above, kTPlusNBands - 1));
}

std::string_view TPlusNBandLabel(std::size_t band) { return kLabels[band]; }

TPlusNBandCounts CountTPlusNBands(const KeptReadings& readings, const std::vector<ListedMark>& listed) {
    TPlusNBandCounts counts{};
    for (const ListedMark& mark : listed) ++counts[TPlusNBand(readings.Record(mark.index).TPlusN())];
    return counts;
}

}  // namespace screen
