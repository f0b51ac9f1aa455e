// Cutting table bytes into lines: every kind of break, lines asked for by
// index, and reading in pieces as far as the lines wanted.
#include "platform/core/text_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string_view>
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

// Reading in pieces of every size, wanting any number of lines, gives the
// first lines of the whole text exactly: a CR LF split between two reads is
// one break, and a NUL ends the text wherever it falls.
TEST(TextLines, ReadingInPiecesGivesTheFirstLinesOfTheWholeText) {
    const std::vector<std::string> texts = {
        "ab\r\ncd\r\nef",        "a\r\r\nb\n\rc\r",   "\r\n\r\n\r\n",
        std::string("ab\r\0\ncd", 7), std::string("a\nb\nc\0d\ne", 9), "long line\nx"};
    for (const std::string& text : texts) {
        const std::vector<std::string> whole = LinesOf(text);
        for (std::size_t piece = 1; piece <= text.size(); ++piece) {
            for (std::size_t wanted = 0; wanted <= whole.size() + 1; ++wanted) {
                SCOPED_TRACE(testing::Message() << "text " << testing::PrintToString(text) << ", pieces of "
                                                << piece << ", " << wanted << " lines wanted");
                std::string_view rest = text;
                platform::TextLines lines;
                lines.Load(
                    [&rest, piece](char* buffer, std::size_t size) {
                        const std::size_t given = std::min({size, piece, rest.size()});
                        std::memcpy(buffer, rest.data(), given);
                        rest.remove_prefix(given);
                        return given;
                    },
                    piece, wanted);
                std::vector<std::string> got;
                for (std::size_t i = 0; i < lines.Count(); ++i) got.emplace_back(lines.Line(i));
                const std::vector<std::string> expected(whole.begin(),
                                                        whole.begin() + static_cast<std::ptrdiff_t>(
                                                                            std::min(wanted, whole.size())));
                EXPECT_EQ(got, expected);
            }
        }
    }
}

// Reading stops once the lines wanted are complete: the rest of the source
// is never asked for.
TEST(TextLines, ReadingStopsAtTheEndOfTheLastLineWanted) {
    std::size_t asked = 0;
    platform::TextLines lines;
    lines.Load(
        [&asked](char* buffer, std::size_t size) {
            ++asked;
            std::memset(buffer, '\n', size);
            return size;
        },
        0, 3);
    EXPECT_EQ(lines.Count(), 3u);
    EXPECT_EQ(asked, 1u);
}

TEST(TextLines, LineOutsideTheListFailsWithTheListIndexError) {
    const platform::TextLines lines(std::string("a\nb"));
    EXPECT_EQ(lines.Line(1), "b");
    EXPECT_THROW(lines.Line(2), platform::EListError);
    EXPECT_THROW(platform::TextLines().Line(0), platform::EListError);
}

}  // namespace
