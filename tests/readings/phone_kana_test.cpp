// English phones in katakana by the loanword conventions, with the spelling deciding unstressed vowels.
#include "readings/phone_kana.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "readings/code_points.h"
#include "readings/english_reading.h"

namespace {

struct PhoneCase {
    std::string name;
    std::string word;    // the spelling the phones are aligned with
    std::string phones;  // "s ah1 n": names with the stress of their syllable
    std::string kana;
};

void PrintTo(const PhoneCase& c, std::ostream* os) { *os << c.name; }

readings::Pronunciation Parse(const std::string& text) {
    readings::Pronunciation phones;
    std::istringstream in(text);
    for (std::string phone; in >> phone;) {
        int stress = 0;
        if (!phone.empty() && phone.back() >= '0' && phone.back() <= '9') {
            stress = phone.back() - '0';
            phone.pop_back();
        }
        phones.push_back({phone, stress, 0});
    }
    return phones;
}

class PhoneKanaTest : public testing::TestWithParam<PhoneCase> {};

TEST_P(PhoneKanaTest, GivesTheLoanwordKatakana) {
    const PhoneCase& c = GetParam();
    const auto phones = readings::WithSpelling(c.word, Parse(c.phones));
    EXPECT_EQ(readings::EncodeUtf8(readings::PhonesToKana(phones)), c.kana);
}

INSTANTIATE_TEST_SUITE_P(
    Words, PhoneKanaTest,
    testing::Values(
        PhoneCase{"TwoSyllables", "sunrise", "s ah1 n r ay1 z", "サンライズ"},
        PhoneCase{"SchwaHeardAsItsLetter", "chanel", "sh ax0 n eh1 l", "シャネル"},
        PhoneCase{"ErAsALongA", "urban", "er1 b ax0 n", "アーバン"},
        PhoneCase{"FinalErAfterAGlide", "humor", "hh y uw1 m er0", "ヒューマー"},
        PhoneCase{"SilentLeAndADoubledStop", "apple", "ae1 p ax0 l", "アップル"},
        PhoneCase{"StopBeforeAFinalS", "bucks", "b ah1 k s", "バックス"},
        PhoneCase{"RAfterAVowelDrawsItLong", "star", "s t aa1 r", "スター"},
        PhoneCase{"RAfterEBecomesA", "air", "eh1 r", "エア"},
        PhoneCase{"TionAsShon", "nation", "n ey1 sh ax0 n", "ネーション"},
        PhoneCase{"KBeforeAeAsKya", "cat", "k ae1 t", "キャット"},
        PhoneCase{"TsAsTsu", "bits", "b ih1 t s", "ビッツ"},
        PhoneCase{"NgBeforeK", "think", "th ih1 ng k", "シンク"},
        PhoneCase{"MBeforeP", "camp", "k ae1 m p", "キャンプ"},
        PhoneCase{"FinalStopAfterAnUnstressedVowel", "music", "m y uw1 z ih0 k", "ミュージック"},
        PhoneCase{"FinalEyAsEi", "day", "d ey1", "デイ"},
        PhoneCase{"ShortOSpeltO", "hot", "hh aa1 t", "ホット"},
        PhoneCase{"AuBeforeErAsWa", "flower", "f l aw1 er0", "フラワー"},
        PhoneCase{"AuAlone", "house", "hh aw1 s", "ハウス"}),
    [](const testing::TestParamInfo<PhoneCase>& row) { return row.param.name; });

// Phones that no dictionary gives still come out as kana, not as nothing
// or a crash: an unknown name is read as a vowelless consonant.
TEST(PhoneKana, PhonesOfNoKnownNameAndNoneAtAll) {
    EXPECT_EQ(readings::PhonesToKana({}), U"");
    EXPECT_FALSE(readings::PhonesToKana(Parse("q1 x0 ng")).empty());
}

}  // namespace
