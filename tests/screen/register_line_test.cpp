// Where register lines end, and which hold text.
#include "screen/read/register_line.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(WithoutLineEndTest, DropsLfAndTheCrBeforeIt) {
    EXPECT_EQ(screen::WithoutLineEnd("ab\r\n"), "ab");
    EXPECT_EQ(screen::WithoutLineEnd("ab\n"), "ab");
    EXPECT_EQ(screen::WithoutLineEnd("ab\r"), "ab");
    EXPECT_EQ(screen::WithoutLineEnd("a\rb"), "a\rb");
    EXPECT_EQ(screen::WithoutLineEnd("\r\n"), "");
}

struct BreakCase {
    const char* name;
    std::string text;
    std::size_t firstLine;      // FirstLineLength
    std::size_t completeLines;  // CompleteLinesLength
};

class LineBreakTest : public testing::TestWithParam<BreakCase> {};

TEST_P(LineBreakTest, EndsLinesAtCrLfLfAndALoneCr) {
    EXPECT_EQ(screen::FirstLineLength(GetParam().text), GetParam().firstLine);
    EXPECT_EQ(screen::CompleteLinesLength(GetParam().text), GetParam().completeLines);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LineBreakTest,
    testing::Values(BreakCase{"NoBreak", "ab", 2, 0}, BreakCase{"Lf", "ab\ncd", 3, 3},
                    BreakCase{"CrLf", "ab\r\ncd", 4, 4}, BreakCase{"LoneCr", "ab\rcd", 3, 3},
                    BreakCase{"TwoCrs", "a\r\rb", 2, 3}, BreakCase{"LfCr", "a\n\rb", 2, 3},
                    // A CR at the end may yet meet its LF: no line is certain.
                    BreakCase{"CrAtTheEnd", "ab\r", 3, 0},
                    BreakCase{"CrAfterALine", "a\nb\r", 2, 2}, BreakCase{"CrLfAtTheEnd", "ab\r\n", 4, 4},
                    // Breaks are searched for a window at a time.
                    BreakCase{"CrPastTheFirstWindow", std::string(5000, 'a') + "\rb", 5001, 5001},
                    BreakCase{"CrLfAcrossWindows", std::string(4095, 'a') + "\r\nb", 4097, 4097}),
    [](const testing::TestParamInfo<BreakCase>& row) { return std::string(row.param.name); });

// Ids of 8 to 16 bytes are checked as two words: a byte that is no ASCII or
// a NUL at any place, in either word or where they overlap.
TEST(IsUtf8TextWithoutNulTest, FindsANulOrBrokenByteAtEveryPlace) {
    struct Flaw {
        std::string_view bytes;
        bool text;
    };
    const Flaw flaws[] = {{std::string_view("\0", 1), false}, {"\x80", false}, {"\xFF", false},
                          {"\xE3\x82", false}, {"\xC3\xA9", true}, {"\xEF\xBD\xB1", true}};
    for (const Flaw& flaw : flaws) {
        for (std::size_t size = 0; size <= 24; ++size) {
            for (std::size_t at = 0; at <= size; ++at) {
                const std::string text = std::string(at, 'R') + std::string(flaw.bytes) + std::string(size - at, '7');
                ASSERT_EQ(screen::IsUtf8TextWithoutNul(text), flaw.text) << testing::PrintToString(text);
            }
            ASSERT_TRUE(screen::IsUtf8TextWithoutNul(std::string(size, 'R')));
        }
    }
}

}  // namespace
