// The listed marks: each under its best reading, with the readings of its mark as the tally counted them.
#include "screen/listed_marks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "screen/register_screen.h"
#include "screen/worker_pool.h"
#include "tests/support/row_name.h"

namespace {

struct TallyRow {
    std::string name;
    bool shuffled = false;     // the register's ids out of order
    std::size_t tallyMemory;  // small: the tally's hashes go to its file
};

void PrintTo(const TallyRow& row, std::ostream* os) { *os << row.name; }

class ListedMarksTest : public testing::TestWithParam<TallyRow> {};

// Enough marks that the tally is asked in several parts, each of a few of
// its groups of hashes; every mark's count must still be its own.
TEST_P(ListedMarksTest, EachListedMarkHasTheReadingsOfItsId) {
    const TallyRow& row = GetParam();
    std::vector<std::string> lines;  // a line's id
    for (int m = 0; m < 30000; ++m) {
        for (int r = 0; r <= m % 4; ++r) lines.push_back("R" + std::to_string(m));
    }
    if (row.shuffled) {
        for (std::size_t i = lines.size(); i > 1; --i) std::swap(lines[i - 1], lines[(i * 2654435761u + 17) % i]);
    }
    screen::MarkTally marks(row.tallyMemory);
    screen::ScreenResult result;
    std::map<std::string, std::uint32_t> readingsOf;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        marks.Add(lines[i]);
        ++readingsOf[lines[i]];
        // Some readings of a mark are judged, some not.
        if (i % 3 != 0) result.readings.Add(i + 1, lines[i], "r", "a", "b", 20, static_cast<std::int32_t>(i % 9));
    }
    marks.Add("");
    result.readings.Add(lines.size() + 1, "", "r", "a", "b", 20, 0);
    marks.Seal();
    const std::vector<screen::ListedMark> listed = screen::ListedMarks(result, marks, std::nullopt);
    std::map<std::string, std::uint32_t> listedOf;
    for (const screen::ListedMark& mark : listed) {
        const std::string id(result.readings.Record(mark.index).Id());
        ASSERT_TRUE(listedOf.emplace(id, mark.readings).second) << id << " listed twice";
    }
    EXPECT_EQ(listedOf[""], 1u);
    listedOf.erase("");
    for (const auto& [id, readings] : listedOf) EXPECT_EQ(readings, readingsOf[id]) << id;
    EXPECT_GT(listedOf.size(), 20000u);
    // Counted part by part on workers, the same list.
    screen::WorkerPool pool(4);
    const std::vector<screen::ListedMark> pooled = screen::ListedMarks(result, marks, std::nullopt, &pool);
    ASSERT_EQ(pooled.size(), listed.size());
    for (std::size_t m = 0; m < listed.size(); ++m) {
        EXPECT_EQ(pooled[m].index, listed[m].index) << m;
        EXPECT_EQ(pooled[m].readings, listed[m].readings) << m;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tallies, ListedMarksTest,
    testing::Values(TallyRow{"ids in order", false, screen::kMarkTallyMemory},
                    TallyRow{"ids shuffled", true, screen::kMarkTallyMemory},
                    TallyRow{"ids shuffled with the tally in its file", true, 4096}),
    [](const auto& row) { return testing_support::RowName(row.param.name); });

}  // namespace
