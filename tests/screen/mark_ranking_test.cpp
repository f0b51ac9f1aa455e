// Marks listed once under their best readings, and their tallies.
#include "screen/mark_ranking.h"
#include "screen/mark_tally.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using screen::RankedReading;

TEST(RankMarks, ListsAMarkWithThreeReadingsSpreadOverTheFileOnceUnderItsBest) {
    // 白梅 read シラウメ, シロウメ and ハクバイ, on lines 2, 5 and 9.
    const std::vector<RankedReading> readings{{"M1", 2, 46}, {"M2", 3, 40}, {"M1", 5, 38}, {"", 7, 38},
                                              {"M1", 9, 38}, {"M3", 11, 45}, {"", 12, 30}};
    EXPECT_EQ(screen::RankMarks(readings, std::nullopt), (std::vector<std::size_t>{6, 2, 3, 1, 5}));
    EXPECT_EQ(screen::RankMarks(readings, 2), (std::vector<std::size_t>{6, 2}));
    EXPECT_TRUE(screen::RankMarks({}, std::nullopt).empty());
}

TEST(MarkTally, CountsMarksAndTheReadingsOfEachAcrossPieces) {
    screen::MarkTally first;
    first.Add("M1");
    first.Add("M2");
    first.Add("");
    screen::MarkTally second;
    second.Add("M1");
    second.Add("M2");
    second.Add("M3");
    second.Add("");
    first.Merge(std::move(second));
    screen::MarkTally third;
    third.Add("M1");
    first.Merge(std::move(third));
    first.Seal();

    EXPECT_EQ(first.ReadingsOf("M1"), 3u);
    EXPECT_EQ(first.ReadingsOf("M2"), 2u);
    EXPECT_EQ(first.ReadingsOf("M3"), 1u);
    EXPECT_EQ(first.ReadingsOf("M9"), 0u);
    EXPECT_EQ(first.ReadingsOf(""), 1u);
    // M1, M2, M3 and two lines without an id.
    EXPECT_EQ(first.Marks(), 5u);
}

}  // namespace
