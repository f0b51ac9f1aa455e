// T: the swap rule, the per-unit walk and the signed sum.
#include "engine/t_coefficient.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "engine/verdict.h"
#include "platform/core/errors.h"
#include "tests/support/cp932.h"
#include "tests/support/row_name.h"
#include "tests/support/scratch_directory.h"

namespace {

using testing_support::K;

// Tests ComputeT with fake lookups in place of the real tables, so that the walk itself can be
// seen. Most cases go through a recording lookup that logs each pair of units and the length it
// was given. The swap table checks when the fixed value 38 replaces the walk, and the walk table
// checks the exact sequence of lookups when it does not. Further tests use constant or throwing
// lookups to follow the running sum in valueT. The last one pins the threshold that turns a total
// into a verdict.
struct Call {
    std::string first;
    std::string second;
    int length;
    bool operator==(const Call&) const = default;
};

// A lookup that records its calls and gives 1 for equal units, 10 otherwise.
struct RecordingLookup {
    // A pointer, so that the const call operator can write to the log and copies of the lookup
    // share it. The vector must outlive the ComputeT call.
    std::vector<Call>* calls;
    std::int8_t operator()(std::string_view first, std::string_view second, int length) const {
        calls->push_back({std::string(first), std::string(second), length});
        return first == second ? 1 : 10;
    }
};

std::int32_t ComputeRecorded(const std::string& mark1, const std::string& mark2,
                             std::vector<Call>& calls) {
    // Starts at a value these lookups cannot sum to, so the comparison below proves that ComputeT
    // wrote its result here as well as returning it.
    std::int32_t valueT = -1;
    const std::int32_t t = engine::ComputeT(mark1, mark2, valueT, RecordingLookup{&calls});
    EXPECT_EQ(valueT, t);
    return t;
}

struct SwapCase {
    std::string mark1;
    std::string mark2;
    bool swapped;
};

void PrintTo(const SwapCase& c, std::ostream* os) {
    testing_support::PrintText(c.mark1, os);
    *os << " / ";
    testing_support::PrintText(c.mark2, os);
    *os << (c.swapped ? " swapped" : " not swapped");
}

class SwapRuleTest : public testing::TestWithParam<SwapCase> {};

TEST_P(SwapRuleTest, GivesThirtyEightForExactlyOneExchange) {
    const auto& c = GetParam();
    std::vector<Call> calls;
    const std::int32_t t = ComputeRecorded(c.mark1, c.mark2, calls);
    if (c.swapped) {
        EXPECT_EQ(t, 38);
        // Separates the rule from a walk that happens to reach 38. With values of 1 and 10 that
        // takes at least eleven units (three tens and eight ones), more than any name in the table
        // has.
        EXPECT_TRUE(calls.empty()) << "the swap rule reads no table";
    } else {
        // Without the rule each pair costs one lookup, equal units included.
        EXPECT_EQ(calls.size(), engine::PairUnitsFromEnd(c.mark1, c.mark2).count);
    }
}

// In the true rows two neighbouring units trade places and the first name's other units match.
// Units move whole: ｶﾞｷ against ｷｶﾞ is one exchange, although three bytes are involved. ｱｲｳ
// against ｴｳｲ has its exchange at the end, but then ｱ meets ｴ and the rule is dropped.
INSTANTIATE_TEST_SUITE_P(
    Pairs, SwapRuleTest,
    testing::Values(SwapCase{K("ｱｲ"), K("ｲｱ"), true}, SwapCase{K("ｱｲｳ"), K("ｱｳｲ"), true},
                    SwapCase{K("ｱｲｳｴ"), K("ｱｲｴｳ"), true}, SwapCase{K("ｱｲｳｴｵ"), K("ｲｱｳｴｵ"), true},
                    SwapCase{K("ｶﾞｷ"), K("ｷｶﾞ"), true},
                    SwapCase{K("ｱｲｳｴ"), K("ｲｱｴｳ"), false},  // two exchanges
                    SwapCase{K("ｱｲｳ"), K("ｲｱｴ"), false},    // an exchange and another difference
                    SwapCase{K("ｱｲｳ"), K("ｱｲｳ"), false}, SwapCase{K("ｱｱ"), K("ｱｱ"), false},
                    SwapCase{K("ｷｬﾝ"), K("ｷﾞｬﾝ"), false}, SwapCase{K("ｱ"), K("ｲ"), false},
                    SwapCase{K("ｱ"), K("ｱ"), false},
                    SwapCase{K("ｱｲｳｴｵｶ"), K("ｱｲｳｴｶｵ"), true},
                    SwapCase{K("ｱｲｳｴｵｶ"), K("ｲｱｳｴｶｵ"), false},
                    SwapCase{K("ｱｲｳ"), K("ｴｳｲ"), false},  // a difference after the exchange
                    SwapCase{K("ｱｲ"), K("ｲｳ"), false},    // only one half exchanged
                    // Only the second name's last units take part.
                    SwapCase{K("ｱｲ"), K("ｳｲｱ"), true},
                    // The stand-in for a unit the second name lacks is exchanged too.
                    SwapCase{K("ｲ") + "0", K("ｲ"), true},
                    // Latin names never take the swap rule.
                    SwapCase{"AB", "BA", false}, SwapCase{"ABCD", "ABDC", false}),
    [](const auto& row) { return testing_support::PairName(row.param.mark1, row.param.mark2); });

TEST(ComputeT, SwapNeedsNoTableFiles) {
    testing_support::ScratchDirectory emptyDirectory;
    std::int32_t valueT = 0;
    // No lookup is passed, so ComputeT would have to use its own; the exchange must be recognised
    // before any table is needed.
    EXPECT_EQ(engine::ComputeT(K("ｱｲ"), K("ｲｱ"), valueT), 38);
    EXPECT_EQ(valueT, 38);
}

struct WalkCase {
    std::string mark1;
    std::string mark2;
    // In the order made, from the end of the names; the vectors are compared whole, so an extra,
    // missing or reordered lookup fails.
    std::vector<Call> calls;
};

void PrintTo(const WalkCase& c, std::ostream* os) {
    testing_support::PrintText(c.mark1, os);
    *os << " / ";
    testing_support::PrintText(c.mark2, os);
    *os << ", " << c.calls.size() << " lookups";
}

class PerUnitSumTest : public testing::TestWithParam<WalkCase> {};

TEST_P(PerUnitSumTest, LooksUpEachUnitOfTheFirstNameFromTheEnd) {
    const auto& c = GetParam();
    std::vector<Call> calls;
    // The sum is not used here; only the log matters, though the helper still checks valueT
    // against it.
    ComputeRecorded(c.mark1, c.mark2, calls);
    EXPECT_EQ(calls, c.calls);
}

// The first name sets the number of lookups, and the length passed is the byte length of its unit,
// not of the second name's: ｷｬ against ｷﾞｬ gives 2. Once the second name has no units left, "0"
// takes their place, so ｷｬｬ against ｶ looks up ｬｬ with ｶ and then ｷ with "0".
INSTANTIATE_TEST_SUITE_P(
    Walks, PerUnitSumTest,
    testing::Values(
        WalkCase{K("ｷｬﾝ"), K("ｷﾞｬﾝ"), {{K("ﾝ"), K("ﾝ"), 1}, {K("ｷｬ"), K("ｷﾞｬ"), 2}}},
        WalkCase{"AB0", "ABC", {{"0", "C", 1}, {"B", "B", 1}, {"A", "A", 1}}},
        WalkCase{"AB", "BA", {{"B", "A", 1}, {"A", "B", 1}}},
        // The second name has more units by the cut: its ｷ is never visited.
        WalkCase{K("ｶ"), K("ｷｬｬ"), {{K("ｶ"), K("ｬｬ"), 1}}},
        WalkCase{K("Aﾞ"), "AB", {{K("Aﾞ"), "B", 2}}},
        // The second name runs out: the padding zero stands in for its units.
        WalkCase{K("ｷｬｬ"), K("ｶ"), {{K("ｬｬ"), K("ｶ"), 2}, {K("ｷ"), "0", 1}}},
        WalkCase{"AB", K("Aﾞ"), {{"B", K("Aﾞ"), 1}, {"A", "0", 1}}},
        WalkCase{K("ｶﾞﾞﾞ"), K("ｱ"), {{K("ﾞﾞﾞ"), K("ｱ"), 3}, {K("ｶ"), "0", 1}}},
        WalkCase{K("Aｶ"), "BC", {{K("ｶ"), "C", 1}, {"A", "B", 1}}}),
    [](const auto& row) { return testing_support::PairName(row.param.mark1, row.param.mark2); });

TEST(ComputeT, SumsSignedValuesIntoValueT) {
    // A leftover value that must not enter the sum: ten units at -9 give -90, not 33.
    std::int32_t valueT = 123;
    const auto negative = [](std::string_view, std::string_view, int) -> std::int8_t { return -9; };
    EXPECT_EQ(engine::ComputeT("ABCDEFGHIJ", "ABCDEFGHIJ", valueT, negative), -90);
    EXPECT_EQ(valueT, -90);
    // The lowest signed byte. Ten of them make -1280, so the values must be added in a wider type
    // and keep their sign.
    const auto extreme = [](std::string_view, std::string_view, int) -> std::int8_t { return -128; };
    EXPECT_EQ(engine::ComputeT("ABCDEFGHIJ", "ABCDEFGHIJ", valueT, extreme), -1280);
}

TEST(ComputeT, FailureLeavesTheSumOfThePairsBeforeIt) {
    int calls = 0;
    const auto failsThird = [&](std::string_view, std::string_view, int) -> std::int8_t {
        // The count goes up before the test, so two lookups succeed and the third throws.
        if (++calls == 3) throw platform::EListError();
        return 7;
    };
    std::int32_t valueT = 0;
    EXPECT_THROW(engine::ComputeT(K("ｱｲｳｴ"), K("ｶｷｸｹ"), valueT, failsThird), platform::EListError);
    // Two sevens: valueT is updated as the walk goes on, so a caller that catches the error finds
    // a partial sum there, not the old value.
    EXPECT_EQ(valueT, 14);
}

TEST(Verdict, IsSimilarBelowFiftyOnly) {
    // 49 and 50 are the two sides of the limit: 50 itself is already not similar. Negative totals
    // are valid and count as similar.
    EXPECT_TRUE(engine::VerdictIsSimilar(49));
    EXPECT_FALSE(engine::VerdictIsSimilar(50));
    EXPECT_TRUE(engine::VerdictIsSimilar(-1000));
    EXPECT_FALSE(engine::VerdictIsSimilar(51));
}

}  // namespace
