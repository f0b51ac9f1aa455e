// Ranking marks: each mark once under its best reading, whatever the order of the ids.
#include "screen/mark_ranking.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/support/row_name.h"

namespace {

struct RankingRow {
    std::string name;
    std::vector<std::string> ids;        // a reading a line, in register order
    std::vector<std::int32_t> valuesT;   // T+N is T + 20
};

void PrintTo(const RankingRow& row, std::ostream* os) { *os << row.name; }

// The lines listed by the plainest reading of the rule: readings by T+N,
// ties in register order, each listed unless a reading of its id came first.
std::vector<std::uint64_t> Expected(const RankingRow& row) {
    std::vector<std::size_t> order(row.ids.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return row.valuesT[a] < row.valuesT[b]; });
    std::set<std::string> seen;
    std::vector<std::uint64_t> lines;
    for (const std::size_t i : order) {
        if (!row.ids[i].empty() && !seen.insert(row.ids[i]).second) continue;
        lines.push_back(i + 1);
    }
    return lines;
}

class MarkRankingTest : public testing::TestWithParam<RankingRow> {};

TEST_P(MarkRankingTest, ListsEachMarkUnderItsBestReading) {
    const RankingRow& row = GetParam();
    screen::KeptReadings readings;
    for (std::size_t i = 0; i < row.ids.size(); ++i) {
        readings.Add(i + 1, row.ids[i], "r", "a", "a", 20, row.valuesT[i]);
    }
    std::vector<std::uint64_t> lines;
    for (const std::uint32_t place : screen::RankMarks(readings, std::nullopt)) lines.push_back(readings.Record(place).line);
    EXPECT_EQ(lines, Expected(row));
}

// Ids in order take one pass over their runs; any id before the one ahead
// of it sends the whole ranking the slow way, even after runs were settled.
INSTANTIATE_TEST_SUITE_P(
    IdOrders, MarkRankingTest,
    testing::Values(
        RankingRow{"runs in order, best last of its run", {"A", "A", "A", "B", "B", "C"}, {9, 5, 1, 3, 7, 3}},
        RankingRow{"runs with readings without id between", {"A", "", "A", "", "B", "B"}, {4, 1, 2, 1, 8, 6}},
        RankingRow{"ties within a run keep the first", {"A", "A", "B", "B"}, {2, 2, 5, 5}},
        RankingRow{"order broken after settled runs", {"A", "A", "B", "B", "A", "C"}, {5, 3, 4, 2, 1, 6}},
        RankingRow{"order broken at the start", {"B", "A", "B", "A"}, {1, 2, 0, 3}},
        RankingRow{"shorter ids after longer ones", {"AB", "AB", "B", "B"}, {3, 1, 2, 0}}),
    [](const auto& row) { return testing_support::RowName(row.param.name); });

}  // namespace
