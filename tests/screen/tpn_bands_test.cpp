// The bands of T+N the charts count marks in: their edges, the threshold
// between the third and the fourth, and the marks of a listing counted.
#include "screen/tpn_bands.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/verdict.h"
#include "screen/tally/kept_readings.h"

namespace {

struct BandCase {
    std::string name;
    std::int32_t tPlusN;
    std::size_t band;
};

void PrintTo(const BandCase& row, std::ostream* os) { *os << row.name; }

class TPlusNBands : public testing::TestWithParam<BandCase> {};

TEST_P(TPlusNBands, PutEachTPlusNInItsBand) { EXPECT_EQ(screen::TPlusNBand(GetParam().tPlusN), GetParam().band); }

INSTANTIATE_TEST_SUITE_P(
    Edges, TPlusNBands,
    testing::Values(BandCase{"Lowest", std::numeric_limits<std::int32_t>::min(), 0},
                    BandCase{"Negative", -10, 0}, BandCase{"JustBelow30", 29, 0}, BandCase{"At30", 30, 1},
                    BandCase{"At39", 39, 1}, BandCase{"At40", 40, 2}, BandCase{"JustSimilar", 49, 2},
                    BandCase{"AtTheThreshold", 50, 3}, BandCase{"At59", 59, 3}, BandCase{"At60", 60, 4},
                    BandCase{"At69", 69, 4}, BandCase{"At70", 70, 5},
                    BandCase{"Highest", std::numeric_limits<std::int32_t>::max(), 5}),
    [](const testing::TestParamInfo<BandCase>& row) { return row.param.name; });

TEST(TPlusNBandsTest, SplitAtTheVerdictsThreshold) {
    EXPECT_EQ(screen::TPlusNBand(engine::kSimilarityThreshold - 1) + 1,
              screen::TPlusNBand(engine::kSimilarityThreshold));
    EXPECT_EQ(screen::TPlusNBandLabel(0), "<30");
    EXPECT_EQ(screen::TPlusNBandLabel(3), "50–59");
    EXPECT_EQ(screen::TPlusNBandLabel(screen::kTPlusNBands - 1), "70+");
}

TEST(TPlusNBandsTest, CountTheListedMarksByTheReadingEachIsListedUnder) {
    screen::KeptReadings readings;
    const std::int32_t valueTs[] = {-20, 5, 38, 44, 45, 90, 200};
    for (std::size_t i = 0; i < std::size(valueTs); ++i) readings.Add(i + 1, "R", "ｱｲ", "ｱｲ", "ｱｲ", 10, valueTs[i]);
    // The reading of T 44 (T+N 54) is not listed.
    const std::vector<screen::ListedMark> listed{{0, 1}, {1, 1}, {2, 1}, {4, 1}, {5, 1}, {6, 1}};
    EXPECT_EQ(screen::CountTPlusNBands(readings, listed), (screen::TPlusNBandCounts{2, 0, 1, 1, 0, 2}));
}

}  // namespace
