// Text repeated from the input, with what a terminal would act on escaped.
#include "screen/visible_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct EscapeCase {
    std::string name;
    std::string text;
    std::string shown;
};

void PrintTo(const EscapeCase& c, std::ostream* os) { *os << c.name; }

class VisibleTextTest : public testing::TestWithParam<EscapeCase> {};

TEST_P(VisibleTextTest, ShowsEveryControlAsAnEscape) {
    EXPECT_EQ(screen::VisibleText(GetParam().text), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, VisibleTextTest,
    testing::Values(EscapeCase{"PlainTextStays", "ｼﾗｳﾒ 白梅 ABC-1", "ｼﾗｳﾒ 白梅 ABC-1"},
                    EscapeCase{"Backslash", "a\\b", "a\\\\b"},
                    EscapeCase{"TabAndLineBreaks", "a\tb\nc\rd", "a\\tb\\nc\\rd"},
                    EscapeCase{"TerminalTitle", "\033]0;pwned\007", "\\x1B]0;pwned\\x07"},
                    EscapeCase{"Nul", std::string("a\0b", 3), "a\\x00b"},
                    EscapeCase{"Delete", "a\x7F", "a\\x7F"},
                    EscapeCase{"ControlSequenceIntroducerOfEightBits", "a\xC2\x9B" "2J", "a\\u009B2J"},
                    EscapeCase{"RightToLeftOverride", "\xE2\x80\xAE" "abc", "\\u202Eabc"},
                    EscapeCase{"FirstStrongIsolate", "\xE2\x81\xA8x", "\\u2068x"},
                    EscapeCase{"LeftToRightMark", "\xE2\x80\x8E", "\\u200E"},
                    EscapeCase{"ByteThatIsNoUtf8", "a\xFF" "b", "a\\xFFb"},
                    EscapeCase{"CutCharacter", "a\xE3\x81", "a\\xE3\\x81"},
                    EscapeCase{"LoneControlByteOfEightBits", "\x9B", "\\x9B"}),
    [](const testing::TestParamInfo<EscapeCase>& row) { return row.param.name; });

}  // namespace
