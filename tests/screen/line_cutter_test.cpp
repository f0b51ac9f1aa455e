// Cutting a piece of a register into lines at CR LF, LF and lone CRs.
#include "screen/line_cutter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace {

struct CutCase {
    const char* name;
    std::string text;
    std::string lines;  // the lines given, each followed by '|'
};

void PrintTo(const CutCase& row, std::ostream* out) { *out << row.name; }

std::string CutLines(std::string_view text) {
    screen::LineCutter cutter(text);
    std::string lines;
    for (std::string_view line; cutter.Next(line);) lines.append(line).append("|");
    return lines;
}

// The lines of `text` cut byte by byte, as the cutter must cut them.
std::string CutOneByOne(std::string_view text) {
    std::string lines;
    std::string line;
    bool open = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') {
            line += text[i];
            open = true;
            continue;
        }
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        lines.append(line).append("|");
        line.clear();
        open = false;
    }
    if (open) lines.append(line).append("|");
    return lines;
}

class LineCutterTest : public testing::TestWithParam<CutCase> {};

TEST_P(LineCutterTest, GivesEveryLineWithoutItsBreak) { EXPECT_EQ(CutLines(GetParam().text), GetParam().lines); }

// Breaks are found a block of bytes at a time: every break, and a CR LF
// split at every place, across the ends of blocks and of the text.
TEST(LineCutterBlocksTest, CutsBreaksAtEveryPlaceAsByteByByte) {
    for (const std::string_view breakText : {"\n", "\r", "\r\n", "\n\r", "\r\r\n"}) {
        for (std::size_t at = 0; at < 200; ++at) {
            for (const std::size_t after : {std::size_t{0}, std::size_t{1}, std::size_t{70}}) {
                const std::string text = std::string(at, 'a') + std::string(breakText) + std::string(after, 'b');
                ASSERT_EQ(CutLines(text), CutOneByOne(text)) << "break at " << at << ", then " << after;
            }
        }
    }
}

TEST(LineCutterBlocksTest, CutsDenseBreaksAsByteByByte) {
    // Runs of breaks of every kind, several in one block and across blocks.
    std::string text;
    for (std::uint32_t state = 1; text.size() < 1000;) {
        state = state * 1103515245u + 12345u;
        text += "ab\r\n"[(state >> 16) % 4];
    }
    for (std::size_t from = 0; from < 70; ++from) {
        const std::string_view part = std::string_view(text).substr(from);
        ASSERT_EQ(CutLines(part), CutOneByOne(part)) << "from " << from;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LineCutterTest,
    testing::Values(CutCase{"Empty", "", ""}, CutCase{"NoBreak", "ab", "ab|"}, CutCase{"Lf", "a\nb\n", "a|b|"},
                    CutCase{"CrLf", "a\r\nb\r\n", "a|b|"}, CutCase{"LoneCrs", "a\rb\rc", "a|b|c|"},
                    CutCase{"Mixed", "a\r\n\rb\n\nc\r", "a||b||c|"}, CutCase{"LfCr", "a\n\rb", "a||b|"},
                    CutCase{"CrCrLf", "a\r\r\nb", "a||b|"}, CutCase{"OnlyBreaks", "\r\n\n\r", "|||"},
                    CutCase{"ManyCrsBeforeAnLf", "a\rb\rc\rd\ne", "a|b|c|d|e|"},
                    CutCase{"LineLongerThanBlocks", std::string(150, 'a') + "\nb", std::string(150, 'a') + "|b|"}),
    [](const testing::TestParamInfo<CutCase>& row) { return std::string(row.param.name); });

}  // namespace
