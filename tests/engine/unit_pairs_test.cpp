// PairUnitsFromEnd: the order of the pairs, the second name's own unit lengths, the stand-in zero.
#include "engine/unit_pairs.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/support/cp932.h"
#include "tests/support/row_name.h"

namespace {

using testing_support::K;
using Pairs = std::vector<std::pair<std::string, std::string>>;

struct PairingCase {
    std::string mark1;
    std::string mark2;
    Pairs pairs;  // from the end of the names
};

void PrintTo(const PairingCase& c, std::ostream* os) {
    testing_support::PrintText(c.mark1, os);
    *os << " / ";
    testing_support::PrintText(c.mark2, os);
    *os << ", " << c.pairs.size() << " pairs";
}

Pairs Walked(const engine::UnitPairs& walked) {
    Pairs pairs;
    for (const auto& pair : walked) pairs.emplace_back(pair.first, pair.second);
    return pairs;
}

class PairUnitsTest : public testing::TestWithParam<PairingCase> {};

TEST_P(PairUnitsTest, PairsEachUnitOfTheFirstNameFromTheEnd) {
    const auto& c = GetParam();
    EXPECT_EQ(Walked(engine::PairUnitsFromEnd(c.mark1, c.mark2)), c.pairs);
}

INSTANTIATE_TEST_SUITE_P(
    Names, PairUnitsTest,
    testing::Values(PairingCase{"ABC", "ABD", {{"C", "D"}, {"B", "B"}, {"A", "A"}}},
                    PairingCase{K("ｷｬﾝ"), K("ｷﾞｬﾝ"), {{K("ﾝ"), K("ﾝ")}, {K("ｷｬ"), K("ｷﾞｬ")}}},
                    // The second name's units keep their own lengths.
                    PairingCase{K("ｱｲ"), K("ｶﾞｷﾞ"), {{K("ｲ"), K("ｷﾞ")}, {K("ｱ"), K("ｶﾞ")}}},
                    PairingCase{K("Aｶ"), "BC", {{K("ｶ"), "C"}, {"A", "B"}}},
                    // The second name has more units by the cut: the rest is never reached.
                    PairingCase{K("ｶ"), K("ｷｬｬ"), {{K("ｶ"), K("ｬｬ")}}},
                    PairingCase{K("Aﾞ"), "AB", {{K("Aﾞ"), "B"}}},
                    // The second name runs out: the zero stands in for its units.
                    PairingCase{K("ｷｬｬ"), K("ｶ"), {{K("ｬｬ"), K("ｶ")}, {K("ｷ"), "0"}}},
                    PairingCase{"AB", K("Aﾞ"), {{"B", K("Aﾞ")}, {"A", "0"}}},
                    PairingCase{"ABCDEFGHIJ", "ABCDEFGHIJ",
                                {{"J", "J"}, {"I", "I"}, {"H", "H"}, {"G", "G"}, {"F", "F"},
                                 {"E", "E"}, {"D", "D"}, {"C", "C"}, {"B", "B"}, {"A", "A"}}}),
    [](const auto& row) { return testing_support::PairName(row.param.mark1, row.param.mark2); });

TEST(PairUnitsFromEnd, ViewsIntoTheNamesAndGivesTheStandIn) {
    const std::string mark1 = K("ｷｬｬ");
    const std::string mark2 = K("ｶ");
    const auto walked = engine::PairUnitsFromEnd(mark1, mark2);
    ASSERT_EQ(walked.count, 2u);
    EXPECT_EQ(walked.pairs[0].first.data(), mark1.data() + 1);
    EXPECT_EQ(walked.pairs[0].second.data(), mark2.data());
    EXPECT_EQ(walked.pairs[1].first.data(), mark1.data());
    // The literal's address may differ between translation units; its bytes may not.
    EXPECT_EQ(walked.pairs[1].second, engine::kMissingUnitStandIn);
}

}  // namespace
