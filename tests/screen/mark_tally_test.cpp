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

// Many marks fill every bucket of the tally; sorted on workers they count
// as sorted alone.
TEST(MarkTally, CountsAsManyMarksAlikeSortedOnWorkersOrAlone) {
    screen::MarkTally alone;
    screen::MarkTally shared;
    std::vector<std::string> ids;
    for (int i = 0; i < 20000; ++i) ids.push_back("R" + std::to_string(i % 7000));
    for (const std::string& id : ids) {
        alone.Add(id);
        shared.Add(id);
    }
    screen::WorkerPool pool(4);
    alone.Seal();
    shared.Seal(&pool);
    EXPECT_EQ(alone.Marks(), 7000u);
    EXPECT_EQ(shared.Marks(), 7000u);
    const std::vector<std::string_view> asked{ids[0], ids[6999], ids[19999]};
    EXPECT_EQ(shared.ReadingsOfEach(asked), (std::vector<std::uint32_t>{3, 2, 3}));
    EXPECT_EQ(alone.ReadingsOfEach(asked), shared.ReadingsOfEach(asked));
}

}  // namespace
