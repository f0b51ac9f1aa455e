// Digits in Japanese and English, digit by digit and as numbers.
#include "readings/digit_readings.h"

#include <gtest/gtest.h>

#include <string>

#include "readings/code_points.h"

namespace {

struct DigitCase {
    std::string name;
    std::string digits;
    std::string japaneseByDigit;
    std::string japaneseNumber;  // empty: not read as a number
    std::string englishByDigit;
    std::string englishNumber;
};

void PrintTo(const DigitCase& c, std::ostream* os) { *os << c.name; }

class DigitReadingsTest : public testing::TestWithParam<DigitCase> {};

TEST_P(DigitReadingsTest, ReadsEachWay) {
    const DigitCase& c = GetParam();
    EXPECT_EQ(readings::EncodeUtf8(readings::JapaneseDigitByDigit(c.digits)), c.japaneseByDigit);
    EXPECT_EQ(readings::EncodeUtf8(readings::JapaneseNumber(c.digits)), c.japaneseNumber);
    EXPECT_EQ(readings::EncodeUtf8(readings::EnglishDigitByDigit(c.digits)), c.englishByDigit);
    EXPECT_EQ(readings::EncodeUtf8(readings::EnglishNumber(c.digits)), c.englishNumber);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, DigitReadingsTest,
    testing::Values(
        DigitCase{"Three", "123", "イチニイサン", "ヒャクニジューサン", "ワンツースリー", "ワンハンドレッドトゥエンティースリー"},
        DigitCase{"Two", "48", "ヨンハチ", "ヨンジューハチ", "フォーエイト", "フォーティーエイト"},
        DigitCase{"Teen", "17", "イチナナ", "ジューナナ", "ワンセブン", "セブンティーン"},
        DigitCase{"AYear", "1984", "イチキュウハチヨン", "センキューヒャクハチジューヨン", "ワンナインエイトフォー",
                  "ナインティーンエイティーフォー"},
        DigitCase{"ThousandsSaidWhole", "2005", "ニイゼロゼロゴオ", "ニセンゴ", "ツーゼロゼロファイブ", "ツーサウザンドファイブ"},
        DigitCase{"EvenHundreds", "1900", "イチキュウゼロゼロ", "センキューヒャク", "ワンナインゼロゼロ", "ナインティーンハンドレッド"},
        DigitCase{"SoundChanges", "8600", "ハチロクゼロゼロ", "ハッセンロッピャク", "エイトシックスゼロゼロ", "エイティーシックスハンドレッド"},
        DigitCase{"Zero", "0", "ゼロ", "ゼロ", "ゼロ", "ゼロ"},
        DigitCase{"LeadingZero", "007", "ゼロゼロナナ", "", "ゼロゼロセブン", ""},
        DigitCase{"BeyondFourDigits", "12345", "イチニイサンヨンゴオ", "", "ワンツースリーフォーファイブ", ""}),
    [](const testing::TestParamInfo<DigitCase>& row) { return row.param.name; });

TEST(DigitReadings, OlderNamesAndRepeatedDigits) {
    EXPECT_EQ(readings::EncodeUtf8(readings::JapaneseDigitByDigitOlder("777")), "シチシチシチ");
    EXPECT_EQ(readings::JapaneseDigitByDigitOlder("123"), U"");
    const auto thrice = readings::EnglishRepeatedDigit("777");
    ASSERT_EQ(thrice.size(), 3u);
    EXPECT_EQ(readings::EncodeUtf8(thrice[0]), "スリーセブン");
    EXPECT_EQ(readings::EncodeUtf8(thrice[1]), "トリプルセブン");
    EXPECT_EQ(readings::EncodeUtf8(thrice[2]), "サンセブン");
    EXPECT_TRUE(readings::EnglishRepeatedDigit("778").empty());
    EXPECT_TRUE(readings::EnglishRepeatedDigit("7").empty());
}

// The other Japanese forms: 2 and 5 short, a run from one as it is counted,
// the number's long vowels spelt; each empty where it would say nothing new.
TEST(DigitReadings, ShortCountedAndSpeltForms) {
    EXPECT_EQ(readings::EncodeUtf8(readings::JapaneseDigitByDigitShort("125")), "イチニゴ");
    EXPECT_EQ(readings::JapaneseDigitByDigitShort("1347"), U"");
    EXPECT_EQ(readings::EncodeUtf8(readings::JapaneseCount("123")), "イチニッサン");
    EXPECT_EQ(readings::EncodeUtf8(readings::JapaneseCount("1234")), "イチニッサンシ");
    EXPECT_EQ(readings::JapaneseCount("124"), U"");
    EXPECT_EQ(readings::EncodeUtf8(readings::JapaneseNumberSpelt("12")), "ジュウニ");
    EXPECT_EQ(readings::EncodeUtf8(readings::JapaneseNumberSpelt("1990")), "センキュウヒャクキュウジュウ");
    EXPECT_EQ(readings::JapaneseNumberSpelt("300"), U"");
    EXPECT_EQ(readings::JapaneseNumberSpelt("12345"), U"");
}

}  // namespace
