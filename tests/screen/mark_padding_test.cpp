// Padding names with zeros.
#include "screen/judge/mark_padding.h"

#include <gtest/gtest.h>

#include "tests/support/cp932.h"
#include "tests/support/row_name.h"

namespace {

using testing_support::K;

struct PaddingCase {
    const char* mark;
    int zeros;
    // In the order PaddedMarks must return them, the zeros nearest the front first; empty when no
    // padding is expected, as for an empty mark.
    std::vector<const char*> padded;
};

void PrintTo(const PaddingCase& c, std::ostream* os) {
    testing_support::PrintText(c.mark, os);
    *os << " with " << c.zeros << " zeros, " << c.padded.size() << " paddings";
}

class MarkPaddingTest : public testing::TestWithParam<PaddingCase> {};

TEST_P(MarkPaddingTest, InsertsZerosBetweenUnitsAndAtTheEndOnly) {
    std::vector<std::string> expected;
    // The rows are written in UTF-8, where a half-width kana takes three bytes; in code page 932
    // it takes one, so ｷﾞｬｷﾞｬｷﾞｬ is nine bytes and two zeros would make eleven.
    for (const char* padded : GetParam().padded) expected.push_back(K(padded));
    // Vectors compare element by element, so a padding missing, repeated or out of order fails:
    // two zeros over the two places of ｱｲ go 2+0, 1+1, 0+2.
    EXPECT_EQ(screen::PaddedMarks(K(GetParam().mark), GetParam().zeros), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Marks, MarkPaddingTest,
    testing::Values(PaddingCase{"ｱｲ", 1, {"ｱ0ｲ", "ｱｲ0"}},
                    PaddingCase{"ｱｲ", 2, {"ｱ00ｲ", "ｱ0ｲ0", "ｱｲ00"}},
                    // Never inside a unit: ｷﾞｬ stays whole.
                    PaddingCase{"ｷﾞｬﾝ", 1, {"ｷﾞｬ0ﾝ", "ｷﾞｬﾝ0"}},
                    PaddingCase{"AB", 1, {"A0B", "AB0"}},
                    PaddingCase{"ｱ", 1, {"ｱ0"}},
                    // Ten bytes is the most a name may have.
                    PaddingCase{"ABCDEFGHI", 1, {"A0BCDEFGHI", "AB0CDEFGHI", "ABC0DEFGHI",
                                                 "ABCD0EFGHI", "ABCDE0FGHI", "ABCDEF0GHI",
                                                 "ABCDEFG0HI", "ABCDEFGH0I", "ABCDEFGHI0"}},
                    PaddingCase{"ABCDEFGHI", 2, {}}, PaddingCase{"ｷﾞｬｷﾞｬｷﾞｬ", 2, {}},
                    PaddingCase{"", 1, {}}),
    [](const auto& row) {
        // The zeros belong in the name because ｱｲ and ABCDEFGHI each have two rows, and gtest
        // needs unique names.
        return testing_support::RowName(row.param.mark) + "_" + std::to_string(row.param.zeros) + "zeros";
    });

}  // namespace
