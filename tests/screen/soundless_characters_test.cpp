// Folding drops the characters that carry no sound, alike for a typed name
// and for a register reading on both of its ways through the preparation.
#include "screen/soundless_characters.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/mark_check.h"
#include "screen/judge/reading_preparation.h"
#include "screen/typed_mark.h"

namespace {

struct DropCase {
    std::string name;
    std::string typed;
    std::string judged;  // the name folding leaves, written plainly
};

void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name << ": " << c.typed; }

class SoundlessDropTest : public testing::TestWithParam<DropCase> {};

// The plain name, judged without folding.
std::string Plain(const std::string& judged) { return screen::TypeMark(judged, false).mark; }

TEST_P(SoundlessDropTest, FoldingJudgesWhatIsLeft) {
    const DropCase& c = GetParam();
    EXPECT_EQ(screen::TypeMark(c.typed, true).mark, Plain(c.judged));
}

TEST_P(SoundlessDropTest, TheRegisterReadingIsPreparedAlike) {
    const DropCase& c = GetParam();
    EXPECT_EQ(std::string(screen::ReadingPreparer(true).Prepare(c.typed).Mark()), Plain(c.judged));
}

// A combining voicing mark after a dropped character takes the general way;
// the preparation keeps no more than the eleven bytes that can matter.
TEST_P(SoundlessDropTest, ThroughAVoicingMarkAfterIt) {
    const DropCase& c = GetParam();
    const std::string voiced = c.typed + "\xE3\x82\x99";
    EXPECT_EQ(std::string(screen::ReadingPreparer(true).Prepare(voiced).Mark()),
              screen::TypeMark(voiced, true).mark.substr(0, engine::kMaxMarkBytes + 1));
}

INSTANTIATE_TEST_SUITE_P(
    Names, SoundlessDropTest,
    testing::Values(DropCase{"AsciiQuotes", "シラ\"ウメ\"", "ｼﾗｳﾒ"},
                    DropCase{"HalfWidthQuotes", "ｼﾗ\"ｳﾒ\"", "ｼﾗｳﾒ"},
                    DropCase{"MiddleDot", "シラ・ウメ", "ｼﾗｳﾒ"},
                    DropCase{"HalfWidthMiddleDot", "ｼﾗ･ｳﾒ", "ｼﾗｳﾒ"},
                    DropCase{"CornerBrackets", "「シラウメ」", "ｼﾗｳﾒ"},
                    DropCase{"HalfWidthCornerBrackets", "｢ｼﾗｳﾒ｣", "ｼﾗｳﾒ"},
                    DropCase{"LenticularBrackets", "【シラウメ】", "ｼﾗｳﾒ"},
                    DropCase{"FullWidthParentheses", "（シラウメ）", "ｼﾗｳﾒ"},
                    DropCase{"CurlyQuotes", "“シラウメ”", "ｼﾗｳﾒ"},
                    DropCase{"Stars", "★シラウメ☆", "ｼﾗｳﾒ"},
                    DropCase{"IdeographicStops", "シラ、ウメ。", "ｼﾗｳﾒ"},
                    DropCase{"HalfWidthStops", "ｼﾗ､ｳﾒ｡", "ｼﾗｳﾒ"},
                    DropCase{"WaveDash", "シラ〜ウメ", "ｼﾗｳﾒ"},
                    DropCase{"AsciiHyphen", "ABC-D", "ABCD"},
                    DropCase{"FullWidthHyphenMinus", "ＡＢ－ＣＤ", "ABCD"},
                    DropCase{"Dash", "ABC—D", "ABCD"},
                    DropCase{"Apostrophe", "MC'COY", "MCCOY"},
                    DropCase{"Symbols", "A&B+C!", "ABC"},
                    DropCase{"FullWidthSymbols", "Ａ＆Ｂ＋Ｃ！", "ABC"},
                    DropCase{"LongVowelMarkStays", "スーパー", "ｽｰﾊﾟｰ"},
                    DropCase{"HalfWidthLongVowelMarkStays", "ｽｰﾊﾟｰ", "ｽｰﾊﾟｰ"},
                    DropCase{"VoicingMarksStay", "ｶﾞｷﾞ゛゜", "ｶﾞｷﾞ゛゜"},
                    // The screen pads names itself: a digit there is no padding zero.
                    DropCase{"DigitIsDropped", "ｻﾝﾗｲｽﾞ1", "ｻﾝﾗｲｽﾞ"},
                    DropCase{"FullWidthDigitIsDropped", "サンライズ１", "ｻﾝﾗｲｽﾞ"},
                    DropCase{"ZeroIsDropped", "シラ０ウメ0", "ｼﾗｳﾒ"},
                    DropCase{"DigitsOfLettersAreDropped", "ABC123", "ABC"},
                    DropCase{"OnlyDigits", "１２３", ""},
                    DropCase{"BlankIsDropped", "ｼﾗ ｳﾒ ", "ｼﾗｳﾒ"},
                    DropCase{"IdeographicSpaceIsDropped", "サン　ライズ", "ｻﾝﾗｲｽﾞ"},
                    DropCase{"HyphenAfterKanaIsLong", "コ-ヒ-", "ｺｰﾋｰ"},
                    DropCase{"FullWidthHyphenAfterKanaIsLong", "コ－ヒ－", "ｺｰﾋｰ"},
                    DropCase{"DashAfterHalfWidthKanaIsLong", "ｺ—ﾋ―", "ｺｰﾋｰ"},
                    DropCase{"MinusAfterHiraganaIsLong", "こ−ひ−", "ｺｰﾋｰ"},
                    DropCase{"HyphenAfterADroppedDotIsLong", "コ・-ヒ", "ｺｰﾋ"},
                    DropCase{"HyphensAfterKanaAreLong", "コ--", "ｺｰｰ"},
                    DropCase{"HyphenBeforeKanaIsDropped", "-コ", "ｺ"},
                    DropCase{"HyphenAfterADroppedDigitIsLong", "ｺ1-ﾋ", "ｺｰﾋ"},
                    DropCase{"HyphenAfterLetterIsDropped", "ｺA-ﾋ", "ｺAﾋ"},
                    DropCase{"OnlySoundless", "「・」", ""},
                    DropCase{"VoicingJoinsAcrossADroppedOne", "カ・\xE3\x82\x99", "ｶﾞ"},
                    // Past the eleventh byte only the length matters.
                    DropCase{"ElevenBytesAmongDots", "ｱ・ｲ・ｳ・ｴ・ｵ・ｶ・ｷ・ｸ・ｹ・ｺ・ｻ", "ｱｲｳｴｵｶｷｸｹｺｻ"}),
    [](const testing::TestParamInfo<DropCase>& row) { return row.param.name; });

// Without folding every character stays: the judgement is the window's.
TEST(SoundlessKeptTest, WithoutFoldingNothingIsDropped) {
    const std::string typed = "ｼﾗ\"ｳﾒ\"・";
    EXPECT_EQ(screen::TypeMark(typed, false).mark, "\xBC\xD7\"\xB3\xD2\"\x81\x45");
    EXPECT_EQ(std::string(screen::ReadingPreparer(false).Prepare("ｼﾗ\"ｳﾒ\"").Mark()), "\xBC\xD7\"\xB3\xD2\"");
}

// The single judgement keeps the zeros a user pads a name with, in either
// width; the rest is folded as in a screen.
TEST(SoundlessKeptTest, ASingleJudgementKeepsTheDigits) {
    EXPECT_EQ(screen::TypeMark("シラ・ウメ０", true, screen::Digits::Kept).mark, Plain("ｼﾗｳﾒ0"));
    EXPECT_EQ(screen::TypeMark("ｺ1-ﾋ", true, screen::Digits::Kept).mark, Plain("ｺ1ﾋ"));
}

// A reading of many soundless characters is no longer than what it keeps.
TEST(SoundingBytesTest, CountsOnlyWhatCarriesSound) {
    const std::string decorated = std::string(5000, '-') + "ｱｲ" + std::string(5000, '*');
    EXPECT_EQ(screen::SoundingBytes(decorated, 4096), 6u);
    EXPECT_EQ(screen::SoundlessPrefixLength(decorated), 5000u);
    EXPECT_EQ(screen::WithoutSoundless(decorated), "ｱｲ");
    EXPECT_EQ(screen::WithoutSoundless("\xFF-ｱ"), "\xFFｱ");  // bytes that are no UTF-8 stay
}

}  // namespace
