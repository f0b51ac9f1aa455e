// Counting and cutting sound units.
#include "engine/sound_units.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/cp932.h"
#include "tests/support/row_name.h"

namespace {

using testing_support::K;

// The units of a whole walk from the end, as `TakeSoundUnitFromEnd` cuts them.
std::vector<std::string> CutFromEnd(const std::string& mark) {
    std::vector<std::string> units;
    // Positions are 1-based and end is inclusive, so the size of the name is its last byte, and an
    // empty name gives no units.
    int end = static_cast<int>(mark.size());
    while (end >= 1) {
        const auto unit = engine::TakeSoundUnitFromEnd(mark, end);
        // substr counts from 0, hence the minus one. For ｷﾞｬﾗ the first cut is start 4, length 1,
        // and the next is start 1, length 3.
        units.push_back(mark.substr(static_cast<std::size_t>(unit.start - 1), static_cast<std::size_t>(unit.length)));
        // Moves to the byte before the unit just cut. The loop ends only because each unit holds
        // at least its own last byte.
        end = unit.start - 1;
    }
    return units;
}

struct UnitCase {
    std::string name;
    // Kept apart from cut.size(), because counting and cutting follow different rules and disagree
    // on some names.
    std::size_t count;
    // Last unit first, the order in which the walk yields them.
    std::vector<std::string> cut;
};

void PrintTo(const UnitCase& c, std::ostream* os) {
    testing_support::PrintText(c.name, os);
    *os << ", " << c.count << " units";
}

class SoundUnitsTest : public testing::TestWithParam<UnitCase> {};

TEST_P(SoundUnitsTest, CountsAndCutsAsTheRulesSay) {
    const auto& c = GetParam();
    EXPECT_EQ(engine::CountSoundUnits(c.name), c.count);
    EXPECT_EQ(CutFromEnd(c.name), c.cut);
}

// Each count here equals the number of bytes that are not combining. The cut looks at no more than
// three bytes: ｷﾞｬ stays whole because its middle byte is a voicing mark, while ｷｬｬ, with a small
// kana in the middle, splits into ｬｬ and ｷ. ｶﾞﾞﾞ uses up its three bytes on marks and leaves ｶ
// alone.
INSTANTIATE_TEST_SUITE_P(
    Names, SoundUnitsTest,
    testing::Values(UnitCase{K("ｶ"), 1, {K("ｶ")}}, UnitCase{K("ｶﾞ"), 1, {K("ｶﾞ")}},
                    UnitCase{K("ｷｬ"), 1, {K("ｷｬ")}}, UnitCase{K("ﾊﾟ"), 1, {K("ﾊﾟ")}},
                    UnitCase{K("ｷﾞｬ"), 1, {K("ｷﾞｬ")}}, UnitCase{K("ﾋﾟｮ"), 1, {K("ﾋﾟｮ")}},
                    UnitCase{K("ｳｨｽｷｰ"), 4, {K("ｰ"), K("ｷ"), K("ｽ"), K("ｳｨ")}},
                    UnitCase{K("ｷﾞｬﾗｸｼｰ"), 5, {K("ｰ"), K("ｼ"), K("ｸ"), K("ﾗ"), K("ｷﾞｬ")}},
                    UnitCase{K("ｼﾞｭｰｽ"), 3, {K("ｽ"), K("ｰ"), K("ｼﾞｭ")}},
                    UnitCase{K("ｶﾞﾞ"), 1, {K("ｶﾞﾞ")}},
                    // Runs of combining bytes the count and the cut disagree on.
                    UnitCase{K("ｶﾞﾞﾞ"), 1, {K("ﾞﾞﾞ"), K("ｶ")}},
                    UnitCase{K("ｷｬｬ"), 1, {K("ｬｬ"), K("ｷ")}},
                    UnitCase{K("ｷｬﾞ"), 1, {K("ｬﾞ"), K("ｷ")}},
                    UnitCase{K("ﾌｧﾞ"), 1, {K("ｧﾞ"), K("ﾌ")}},
                    UnitCase{"ABC", 3, {"C", "B", "A"}}, UnitCase{K("Aﾞ"), 1, {K("Aﾞ")}},
                    UnitCase{K("Aｶ"), 2, {K("ｶ"), "A"}},
                    UnitCase{K("ｱｲ0"), 3, {"0", K("ｲ"), K("ｱ")}},
                    UnitCase{K("ｺｰﾗ"), 3, {K("ﾗ"), K("ｰ"), K("ｺ")}}),
    [](const auto& row) { return testing_support::RowName(row.param.name); });

TEST(TakeSoundUnitFromEnd, NeverReachesBeforeTheFirstByte) {
    // Names that begin with combining bytes are never accepted, but the cut
    // must still stay inside them.
    for (const std::string& mark : {K("ﾞ"), K("ﾞﾞ"), K("ｬﾞ"), K("ﾞｬ")}) {
        // Tries every byte as the end, including those a walk from the last byte would skip.
        for (int end = 1; end <= static_cast<int>(mark.size()); ++end) {
            SCOPED_TRACE(testing_support::ShownText(mark) + " to byte " + std::to_string(end));
            const auto unit = engine::TakeSoundUnitFromEnd(mark, end);
            // A start of 0 would make CutFromEnd pass a wrapped, huge index to substr.
            EXPECT_GE(unit.start, 1);
            // The unit must finish exactly at end; otherwise a walk would lose bytes or take some
            // twice.
            EXPECT_EQ(unit.start + unit.length - 1, end);
        }
    }
}

TEST(IsCombiningByte, HoldsForExactlyTheNineCombiningBytes) {
    int combining = 0;
    for (int b = 0; b < 256; ++b) combining += engine::IsCombiningByte(static_cast<unsigned char>(b));
    // With the nine listed bytes each confirmed below, a total of nine rules out any other.
    EXPECT_EQ(combining, 9);
    for (const int b : {0xA7, 0xA8, 0xAA, 0xAB, 0xAC, 0xAD, 0xAE, 0xDE, 0xDF}) {
        EXPECT_TRUE(engine::IsCombiningByte(static_cast<unsigned char>(b))) << b;
    }
    // ｩ and ｯ are folded to full kana by NormaliseMark, and ｰ is a unit of its own.
    EXPECT_FALSE(engine::IsCombiningByte(0xA9));
    EXPECT_FALSE(engine::IsCombiningByte(0xAF));
    EXPECT_FALSE(engine::IsCombiningByte(0xB0));
}

}  // namespace
