// Normalising typed names: capitals and folded small kana.
#include "engine/mark_normalisation.h"

#include <gtest/gtest.h>

#include "tests/support/cp932.h"
#include "tests/support/row_name.h"

namespace {

using testing_support::K;

struct NormaliseCase {
    std::string typed;
    std::string expected;
};

void PrintTo(const NormaliseCase& c, std::ostream* os) {
    testing_support::PrintText(c.typed, os);
    *os << " becomes ";
    testing_support::PrintText(c.expected, os);
}

class NormaliseMarkTest : public testing::TestWithParam<NormaliseCase> {};

TEST_P(NormaliseMarkTest, GivesTheNormalisedName) {
    const auto& c = GetParam();
    EXPECT_EQ(engine::NormaliseMark(c.typed), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NormaliseMarkTest,
    testing::Values(NormaliseCase{"abc", "ABC"}, NormaliseCase{"aZ09 z", "AZ09 Z"},
                    NormaliseCase{K("ｯｸ"), K("ﾂｸ")}, NormaliseCase{K("ｩｲ"), K("ｳｲ")},
                    NormaliseCase{K("ｷｬｯﾄｩ"), K("ｷｬﾂﾄｳ")},
                    // Other small kana stay: they join the unit before them.
                    NormaliseCase{K("ｧｨｪｫｬｭｮ"), K("ｧｨｪｫｬｭｮ")},
                    // Folding applies in Latin names too.
                    NormaliseCase{K("aｯ"), K("Aﾂ")},
                    // Full-width letters are left alone.
                    NormaliseCase{K("ａ"), K("ａ")},
                    // Byte by byte: the second byte of か (0x82 0xA9) folds like ｩ.
                    NormaliseCase{K("Aか"), K("Aさ")}, NormaliseCase{"", ""}),
    [](const auto& row) { return testing_support::RowName(row.param.typed); });

TEST(NormaliseMark, KeepsTheLengthOfAnyBytes) {
    std::string everyByte;
    for (int b = 0; b < 256; ++b) everyByte += static_cast<char>(b);
    const std::string mark = engine::NormaliseMark(everyByte);
    ASSERT_EQ(mark.size(), everyByte.size());
    EXPECT_EQ(mark.find('\xA9'), std::string::npos);
    EXPECT_EQ(mark.find('\xAF'), std::string::npos);
    for (int b = 0; b < 256; ++b) {
        const bool changed = (b >= 'a' && b <= 'z') || b == 0xA9 || b == 0xAF;
        const auto at = static_cast<std::size_t>(b);
        EXPECT_EQ(mark[at] != everyByte[at], changed) << "byte " << b;
    }
}

}  // namespace
