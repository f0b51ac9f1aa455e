// Cutting a piece of a register into lines at CR LF, LF and lone CRs, with the tabs and NULs of each.
#include "screen/read/line_cutter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using screen::FieldSyntax;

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

// What the cutter tells of a line, written out: its separators' places
// (the first kSeparatorsKept), how many there are, a NUL and a quote.
std::string Told(const screen::CutLine& line) {
    std::string told = std::string(line.text) + " separators " + std::to_string(line.separators) + ":";
    for (std::size_t t = 0; t < std::min(line.separators, screen::CutLine::kSeparatorsKept); ++t) {
        told += " " + std::to_string(line.separatorAt[t]);
    }
    return told + (line.holdsNul ? " NUL" : "") + (line.holdsQuote ? " quote" : "");
}

// The same, found byte by byte in the line's text: tabs, or a CSV line's
// commas and quotes.
std::string ToldOneByOne(std::string_view text, FieldSyntax syntax) {
    const bool csv = syntax == FieldSyntax::Csv;
    screen::CutLine line(text);
    line.holdsNul = text.find('\0') != std::string_view::npos;
    line.holdsQuote = csv && text.find('"') != std::string_view::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != (csv ? ',' : '\t')) continue;
        if (line.separators < screen::CutLine::kSeparatorsKept) line.separatorAt[line.separators] = i;
        ++line.separators;
    }
    return Told(line);
}

// Every line the cutter gives, as told, each checked against its text.
void ExpectFieldsAsByteByByte(std::string_view text, FieldSyntax syntax) {
    screen::LineCutter cutter(text, syntax);
    for (screen::CutLine line; cutter.Next(line);) {
        ASSERT_TRUE(line.cut);
        ASSERT_EQ(Told(line), ToldOneByOne(line.text, syntax));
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

class LineCutterFieldsTest : public testing::TestWithParam<FieldSyntax> {};

// The separators, NULs and quotes are found with the breaks, in the same
// mask, beside the other control bytes below CR, which belong to the field
// they stand in, as a tab does in CSV and a comma or quote in TSV.
TEST_P(LineCutterFieldsTest, FindsSeparatorsNulsAndQuotesAsByteByByte) {
    using namespace std::string_literals;
    const std::string alphabet = "ab\t\t,,\"\r\n\0\x01\x0B\x0C\x0E\xFF"s;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        ASSERT_NO_FATAL_FAILURE(ExpectFieldsAsByteByByte(Drawn(alphabet, 300, seed), GetParam())) << "seed " << seed;
    }
}

// More separators than are kept, a line across many blocks, separators and
// a NUL at every place against the blocks' ends.
TEST_P(LineCutterFieldsTest, FindsSeparatorsOfLongLinesAndAtEveryPlace) {
    ASSERT_NO_FATAL_FAILURE(ExpectFieldsAsByteByByte(Drawn("ab\t,", 5000, 7) + "\nc\td,e", GetParam()));
    using namespace std::string_view_literals;
    for (const std::string_view mark : {"\t"sv, ","sv, "\0"sv, "\""sv, "\t\r\n"sv, ",\r\n"sv, "\x01\t"sv}) {
        for (std::size_t at = 0; at < 140; ++at) {
            const std::string text = std::string(at, 'a') + std::string(mark) + "b\tc,d";
            ASSERT_NO_FATAL_FAILURE(ExpectFieldsAsByteByByte(text, GetParam())) << "at " << at;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Syntaxes, LineCutterFieldsTest, testing::Values(FieldSyntax::Tsv, FieldSyntax::Csv),
                         [](const testing::TestParamInfo<FieldSyntax>& row) {
                             return std::string(row.param == FieldSyntax::Csv ? "Csv" : "Tsv");
                         });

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
