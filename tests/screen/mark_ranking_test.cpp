// Ranking marks: each mark once under its best reading, whatever the order of the ids.
#include "screen/tally/mark_ranking.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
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
    const std::vector<std::uint64_t> expected = Expected(row);
    const auto linesOf = [&](std::optional<std::size_t> top) {
        std::vector<std::uint64_t> lines;
        for (const std::uint32_t place : screen::RankMarks(readings, top)) lines.push_back(readings.Record(place).line);
        return lines;
    };
    EXPECT_EQ(linesOf(std::nullopt), expected);
    // The first K of the whole ranking, whatever K, ties at the cut too.
    for (const std::size_t top : {std::size_t{0}, std::size_t{1}, expected.size() / 2, expected.size() + 1}) {
        const std::vector<std::uint64_t> first(expected.begin(),
                                               expected.begin() + static_cast<std::ptrdiff_t>(std::min(top, expected.size())));
        EXPECT_EQ(linesOf(top), first) << "top " << top;
    }
}

// Marks of several readings each, on lines spread over the register, with
// few values of T so that ties are everywhere.
RankingRow Spread(std::string name, std::size_t marks, std::size_t readings, unsigned seed) {
    RankingRow row{std::move(name), {}, {}};
    unsigned state = seed;
    const auto next = [&state] { return state = state * 1103515245u + 12345u, (state >> 16) & 0x7FFF; };
    for (std::size_t i = 0; i < readings; ++i) {
        const unsigned pick = next();
        row.ids.push_back(pick % 13 == 0 ? std::string() : "M" + std::to_string(pick % marks));
        row.valuesT.push_back(static_cast<std::int32_t>(next() % 5));
    }
    return row;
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
        RankingRow{"shorter ids after longer ones", {"AB", "AB", "B", "B"}, {3, 1, 2, 0}},
        RankingRow{"numbered ids growing a digit, runs in order", {"R8", "R9", "R9", "R10", "R10", "R11"}, {4, 6, 2, 3, 1, 5}},
        RankingRow{"a longer id before a shorter that sorts after it", {"AA", "AA", "B", "AA"}, {2, 4, 1, 0}},
        RankingRow{"ids that are prefixes of each other, interleaved", {"A", "AA", "A", "AA", "A"}, {3, 2, 1, 0, 1}},
        Spread("a hundred marks spread over two thousand lines", 100, 2000, 1),
        Spread("five thousand marks of about one reading", 5000, 6000, 2),
        Spread("two marks spread over a thousand lines", 2, 1000, 3)),
    [](const auto& row) { return testing_support::RowName(row.param.name); });

// Whole findings come first by T+N, then part findings by T+N, head before
// end before middle at equal T+N; the dissimilar after the similar, in the
// same order. A mark is listed under the best of its readings in that
// order: a similar part beats a dissimilar whole.
TEST(MarkRankingTest, ListsWholeFindingsFirstThenPartsByPlace) {
    using screen::PartMatch;
    using screen::PartPlace;
    struct Line {
        std::string id;
        std::int32_t tPlusN;
        PartMatch match;
        PartPlace place;
    };
    const std::vector<Line> lines = {
        {"A", 60, PartMatch::Whole, PartPlace::None},      {"A", 10, PartMatch::InReading, PartPlace::Head},
        {"B", 40, PartMatch::Whole, PartPlace::None},      {"C", 30, PartMatch::InReading, PartPlace::End},
        {"D", 30, PartMatch::InCandidate, PartPlace::Middle}, {"E", 30, PartMatch::InReading, PartPlace::Head},
        {"F", 55, PartMatch::InReading, PartPlace::Head},  {"G", 70, PartMatch::Whole, PartPlace::None},
        {"H", 45, PartMatch::Whole, PartPlace::None},      {"H", 5, PartMatch::InReading, PartPlace::Head},
    };
    screen::KeptReadings readings;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& l = lines[i];
        readings.Add(i + 1, l.id, "r", "a", "a", 20, l.tPlusN - 20, {l.match, l.place, 1, 3, "abc"});
    }
    std::vector<std::uint64_t> listed;
    for (const std::uint32_t place : screen::RankMarks(readings, std::nullopt)) {
        listed.push_back(readings.Record(place).line);
    }
    EXPECT_EQ(listed, (std::vector<std::uint64_t>{3, 9, 2, 6, 4, 5, 8, 7}));
    std::vector<std::uint64_t> top;
    for (const std::uint32_t place : screen::RankMarks(readings, 3)) top.push_back(readings.Record(place).line);
    EXPECT_EQ(top, (std::vector<std::uint64_t>{3, 9, 2}));
}

}  // namespace
