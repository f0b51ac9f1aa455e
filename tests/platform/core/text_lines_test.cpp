// Cutting bytes into lines at every kind of break.
#include "platform/core/text_lines.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/errors.h"

#include "tests/support/row_name.h"

namespace {

std::vector<std::string> LinesOf(const std::string& bytes) {
    const platform::TextLines lines(bytes);
    std::vector<std::string> out;
    for (std::size_t i = 0; i < lines.Count(); ++i) out.emplace_back(lines.Line(i));
    return out;
}

struct CutCase {
    std::string bytes;
    std::vector<std::string> lines;
};

void PrintTo(const CutCase& c, std::ostream* os) {
    testing_support::PrintText(c.bytes, os);
    *os << ", " << c.lines.size() << " lines";
}

class TextLinesTest : public testing::TestWithParam<CutCase> {};

TEST_P(TextLinesTest, CutsAtEveryKindOfBreak) { EXPECT_EQ(LinesOf(GetParam().bytes), GetParam().lines); }

using V = std::vector<std::string>;

INSTANTIATE_TEST_SUITE_P(
    Breaks, TextLinesTest,
    testing::Values(CutCase{"", V{}}, CutCase{"a", V{"a"}}, CutCase{"a\r\nb", V{"a", "b"}},
                    CutCase{"a\nb\n", V{"a", "b"}}, CutCase{"a\rb\r", V{"a", "b"}},
                    CutCase{"a\r\rb", V{"a", "", "b"}}, CutCase{"a\n\rb", V{"a", "", "b"}},
                    CutCase{"a\r\n\r\nb", V{"a", "", "b"}}, CutCase{"\r\n", V{""}},
                    CutCase{"\n\n", V{"", ""}}, CutCase{"\r", V{""}},
                    CutCase{std::string("a\nb\0c\nd", 7), V{"a", "b"}},
                    CutCase{std::string("\0abc", 4), V{}},
                    // A CR LF pair split by the NUL: only the CR is read.
                    CutCase{std::string("a\r\0\n", 4), V{"a"}},
                    CutCase{"x\ty \x82\xa0", V{"x\ty \x82\xa0"}}),
    [](const auto& row) { return testing_support::RowName(row.param.bytes); });

TEST(TextLines, LineOutsideTheListFailsWithTheListIndexError) {
    const platform::TextLines lines(std::string("a\nb"));
    EXPECT_EQ(lines.Line(1), "b");
    EXPECT_THROW(lines.Line(2), platform::EListError);
    EXPECT_THROW(platform::TextLines().Line(0), platform::EListError);
}

}  // namespace
