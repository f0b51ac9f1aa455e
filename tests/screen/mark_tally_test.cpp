// Marks counted by id across the pieces of a screen.
#include "screen/mark_tally.h"

#include <gtest/gtest.h>

namespace {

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
