// Latin letters read as romaji, and spelt by their names.
#include "readings/romaji_reading.h"

#include <gtest/gtest.h>

#include <string>

#include "readings/code_points.h"
#include "readings/letter_names.h"

namespace {

struct RomajiCase {
    std::string name;
    std::string word;
    std::string kana;
};

void PrintTo(const RomajiCase& c, std::ostream* os) { *os << c.name; }

class RomajiTest : public testing::TestWithParam<RomajiCase> {};

TEST_P(RomajiTest, ReadsTheLettersAsRomaji) {
    EXPECT_EQ(readings::EncodeUtf8(readings::ReadRomaji(GetParam().word)), GetParam().kana);
}

INSTANTIATE_TEST_SUITE_P(
    Words, RomajiTest,
    testing::Values(RomajiCase{"ConsonantR", "urban", "ウルバン"}, RomajiCase{"FinalL", "lapul", "ラプル"},
                    RomajiCase{"Ch", "chanel", "チャネル"}, RomajiCase{"EveryVowelRead", "corele", "コレレ"},
                    RomajiCase{"Plain", "toreru", "トレル"}, RomajiCase{"CkDoubled", "back", "バック"},
                    RomajiCase{"DoubledStop", "kappa", "カッパ"}, RomajiCase{"Tsu", "tsunami", "ツナミ"},
                    RomajiCase{"NBeforeAConsonant", "kanpai", "カンパイ"}, RomajiCase{"MBeforeB", "gambare", "ガンバレ"},
                    RomajiCase{"FinalTAndD", "ted", "テド"}, RomajiCase{"X", "xavi", "クサビ"},
                    RomajiCase{"YWithoutAVowel", "tyk", "トイク"},
                    RomajiCase{"VBetweenConsonantsAsU", "bvlgari", "ブルガリ"}, RomajiCase{"VBeforeAVowel", "vivo", "ビボ"}),
    [](const testing::TestParamInfo<RomajiCase>& row) { return row.param.name; });

TEST(LetterNames, SpeltWithVowelKanaInEitherCase) {
    EXPECT_EQ(readings::EncodeUtf8(readings::SpellLetters("AKB")), "エイケイビイ");
    EXPECT_EQ(readings::EncodeUtf8(readings::SpellLetters("ske")), "エスケイイイ");
    EXPECT_EQ(readings::EncodeUtf8(readings::SpellLetters("W")), "ダブリュウ");
}

}  // namespace
