// Marks counted by id across the pieces of a screen.
#include "screen/mark_tally.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/worker_pool.h"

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

    EXPECT_EQ(first.ReadingsOfEach({"M1", "M2", "M3", "M9", "", "M1"}), (std::vector<std::uint32_t>{3, 2, 1, 0, 1, 3}));
    // M1, M2, M3 and two lines without an id.
    EXPECT_EQ(first.Marks(), 5u);
}

struct ManyMarks {
    const char* name;
    int lines;
    int marks;  // each line's id is its number modulo this
};

class ManyMarksTest : public testing::TestWithParam<ManyMarks> {};

// Many marks fill every bucket of the tally, each sorted at once or, past a
// thousand hashes, in runs; sorted on workers they count as sorted alone.
TEST_P(ManyMarksTest, CountAlikeSortedOnWorkersOrAlone) {
    const ManyMarks& c = GetParam();
    screen::MarkTally alone;
    screen::MarkTally shared;
    std::vector<std::string> ids;
    for (int i = 0; i < c.lines; ++i) ids.push_back("R" + std::to_string(i % c.marks));
    for (const std::string& id : ids) {
        alone.Add(id);
        shared.Add(id);
    }
    screen::WorkerPool pool(4);
    alone.Seal();
    shared.Seal(&pool);
    EXPECT_EQ(alone.Marks(), static_cast<std::uint64_t>(c.marks));
    EXPECT_EQ(shared.Marks(), static_cast<std::uint64_t>(c.marks));
    // Lines are a little under three times the marks: the first mark has
    // three readings, the last two.
    const std::vector<std::string_view> asked{ids.front(), ids[static_cast<std::size_t>(c.marks - 1)], ids.back()};
    EXPECT_EQ(shared.ReadingsOfEach(asked), (std::vector<std::uint32_t>{3, 2, 3}));
    EXPECT_EQ(alone.ReadingsOfEach(asked), shared.ReadingsOfEach(asked));
}

INSTANTIATE_TEST_SUITE_P(Tallies, ManyMarksTest,
                         testing::Values(ManyMarks{"BucketsSortedAtOnce", 20000, 7000},
                                         ManyMarks{"BucketsSortedInRuns", 400000, 140000}),
                         [](const testing::TestParamInfo<ManyMarks>& row) { return std::string(row.param.name); });

}  // namespace
