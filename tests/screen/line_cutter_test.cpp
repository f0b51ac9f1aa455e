// Cutting a piece of a register into lines at CR LF, LF and lone CRs, with the tabs and NULs of each.
#include "screen/line_cutter.h"

#include <gtest/gtest.h>

#include <algorithm>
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
    for (screen::CutLine line; cutter.Next(line);) lines.append(line.text).append("|");
    return lines;
}

// What the cutter tells of a line, written out: its tabs' places (the first
// kTabsKept), how many there are, and a NUL.
std::string Told(const screen::CutLine& line) {
    std::string told = std::string(line.text) + " tabs " + std::to_string(line.tabs) + ":";
    for (std::size_t t = 0; t < std::min(line.tabs, screen::CutLine::kTabsKept); ++t) {
        told += " " + std::to_string(line.tabAt[t]);
    }
    return told + (line.holdsNul ? " NUL" : "");
}

// The same, found byte by byte in the line's text.
std::string ToldOneByOne(std::string_view text) {
    screen::CutLine line(text);
    line.holdsNul = text.find('\0') != std::string_view::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\t') continue;
        if (line.tabs < screen::CutLine::kTabsKept) line.tabAt[line.tabs] = i;
        ++line.tabs;
    }
    return Told(line);
}

// Every line the cutter gives, as told, each checked against its text.
void ExpectTabsAndNulsAsByteByByte(std::string_view text) {
    screen::LineCutter cutter(text);
    for (screen::CutLine line; cutter.Next(line);) {
        ASSERT_TRUE(line.cut);
        ASSERT_EQ(Told(line), ToldOneByOne(line.text));
    }
}

// A text of `size` bytes drawn from `alphabet`, the same for the same seed.
std::string Drawn(std::string_view alphabet, std::size_t size, std::uint32_t state) {
    std::string text;
    while (text.size() < size) {
        state = state * 1103515245u + 12345u;
        text += alphabet[(state >> 16) % alphabet.size()];
    }
    return text;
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
    const std::string text = Drawn("ab\r\n", 1000, 1);
    for (std::size_t from = 0; from < 70; ++from) {
        const std::string_view part = std::string_view(text).substr(from);
        ASSERT_EQ(CutLines(part), CutOneByOne(part)) << "from " << from;
    }
}

// The tabs and NULs are found with the breaks, in the same mask, beside the
// other control bytes below CR, which belong to the field they stand in.
TEST(LineCutterFieldsTest, FindsTabsAndNulsAsByteByByte) {
    using namespace std::string_literals;
    const std::string alphabet = "ab\t\t\r\n\0\x01\x0B\x0C\x0E\xFF"s;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        ASSERT_NO_FATAL_FAILURE(ExpectTabsAndNulsAsByteByByte(Drawn(alphabet, 300, seed))) << "seed " << seed;
    }
}

// More tabs than are kept, a line across many blocks, tabs and a NUL at
// every place against the blocks' ends.
TEST(LineCutterFieldsTest, FindsTabsOfLongLinesAndAtEveryPlace) {
    ASSERT_NO_FATAL_FAILURE(ExpectTabsAndNulsAsByteByByte(Drawn("ab\t", 5000, 7) + "\nc\td"));
    using namespace std::string_view_literals;
    for (const std::string_view mark : {"\t"sv, "\0"sv, "\t\r\n"sv, "\x01\t"sv}) {
        for (std::size_t at = 0; at < 140; ++at) {
            const std::string text = std::string(at, 'a') + std::string(mark) + "b\tc";
            ASSERT_NO_FATAL_FAILURE(ExpectTabsAndNulsAsByteByByte(text)) << "at " << at;
        }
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
