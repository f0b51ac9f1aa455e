// Marks counted by id across the pieces of a screen.
#include "screen/mark_tally.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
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

// Registers in id order take the counting path, the others the sorted
// hashes; both must give what counting every id by name gives, however the
// lines are cut into pieces.
struct TallyCase {
    const char* name;
    std::vector<std::string> ids;  // one a line, "" for a line without an id
};

void PrintTo(const TallyCase& c, std::ostream* out) { *out << c.name; }

class MarkTallyCases : public ::testing::TestWithParam<TallyCase> {};

TEST_P(MarkTallyCases, CountsAsCountingEveryIdByNameInAnyPieces) {
    const std::vector<std::string>& ids = GetParam().ids;
    std::map<std::string, std::uint32_t> readings;
    std::uint64_t anonymous = 0;
    for (const std::string& id : ids) {
        if (id.empty()) ++anonymous;
        else ++readings[id];
    }
    std::vector<std::string_view> asked;
    std::vector<std::uint32_t> expected;
    for (const auto& [id, count] : readings) {
        asked.push_back(id);
        expected.push_back(count);
    }
    for (std::size_t piece = 1; piece <= ids.size(); ++piece) {
        SCOPED_TRACE("lines a piece: " + std::to_string(piece));
        screen::MarkTally whole;
        for (std::size_t start = 0; start < ids.size(); start += piece) {
            screen::MarkTally part;
            for (std::size_t i = start; i < std::min(ids.size(), start + piece); ++i) part.Add(ids[i]);
            whole.Merge(std::move(part));
        }
        whole.Seal();
        EXPECT_EQ(whole.Marks(), readings.size() + anonymous);
        EXPECT_EQ(whole.ReadingsOfEach(asked), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Registers, MarkTallyCases,
    ::testing::Values(TallyCase{"SortedIds", {"R1", "R2", "R3", "R4", "R5", "R6"}},
                      TallyCase{"SortedIdsGrowingInWidth", {"R8", "R9", "R10", "R11", "R100"}},
                      TallyCase{"SortedIdsOfSeveralReadings", {"A1", "A1", "A1", "A2", "A3", "A3", "A4"}},
                      TallyCase{"UnsortedIds", {"R5", "R2", "R9", "R1", "R7"}},
                      TallyCase{"RepeatedIdsFarApart", {"M1", "M2", "M3", "M4", "M1", "M5", "M6", "M2", "M1"}},
                      TallyCase{"OrderBrokenOnlyAtTheEnd", {"R1", "R2", "R3", "R4", "R5", "R2"}},
                      TallyCase{"OrderBrokenByAShorterId", {"R10", "R11", "R12", "R9"}},
                      TallyCase{"NoIdColumn", {"", "", "", ""}},
                      TallyCase{"SomeLinesWithoutAnId", {"R1", "", "R1", "R2", "", "R2", "R3"}},
                      TallyCase{"OneMark", {"X", "X", "X", "X", "X"}}),
    [](const ::testing::TestParamInfo<TallyCase>& row) { return std::string(row.param.name); });

}  // namespace
