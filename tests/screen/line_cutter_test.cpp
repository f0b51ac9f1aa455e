// Cutting a piece of a register into lines at CR LF, LF and lone CRs.
#include "screen/line_cutter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct CutCase {
    const char* name;
    std::string text;
    std::string lines;  // the lines given, each followed by '|'
};

void PrintTo(const CutCase& row, std::ostream* out) { *out << row.name; }

class LineCutterTest : public testing::TestWithParam<CutCase> {};

TEST_P(LineCutterTest, GivesEveryLineWithoutItsBreak) {
    screen::LineCutter cutter(GetParam().text);
    std::string lines;
    for (std::string_view line; cutter.Next(line);) lines.append(line).append("|");
    EXPECT_EQ(lines, GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LineCutterTest,
    testing::Values(CutCase{"Empty", "", ""}, CutCase{"NoBreak", "ab", "ab|"}, CutCase{"Lf", "a\nb\n", "a|b|"},
                    CutCase{"CrLf", "a\r\nb\r\n", "a|b|"}, CutCase{"LoneCrs", "a\rb\rc", "a|b|c|"},
                    CutCase{"Mixed", "a\r\n\rb\n\nc\r", "a||b||c|"}, CutCase{"LfCr", "a\n\rb", "a||b|"},
                    CutCase{"CrCrLf", "a\r\r\nb", "a||b|"}, CutCase{"OnlyBreaks", "\r\n\n\r", "|||"},
                    CutCase{"ManyCrsBeforeAnLf", "a\rb\rc\rd\ne", "a|b|c|d|e|"}),
    [](const testing::TestParamInfo<CutCase>& row) { return std::string(row.param.name); });

}  // namespace
