// Pairs of names with the verdict that Japanese trademark examination gives
// their sound, judged by the real engine on the shipped tables.
//
// The kana verdicts follow the criteria for similarity of sound of the
// Japan Patent Office's trademark examination guidelines (商標審査基準
// 〔改訂第7版〕, 第4条第1項第11号 8, criteria (1) to (8) and notes 1 to 7,
// which examiners and appeal boards still follow for 称呼). Most names below
// are made up to show one criterion each; where a pair comes from elsewhere,
// its source says so. Latin names have no criteria of their own: their 称呼
// is how they are read out in katakana, and that reading gives the verdict.
//
// Where the tables judge otherwise, the case says why. Such a case must keep
// disagreeing; when it starts to agree, its note has become untrue.

#include <gtest/gtest.h>

#include "engine/mark_check.h"
#include "engine/mark_normalisation.h"
#include "engine/t_coefficient.h"
#include "engine/verdict.h"
#include "tests/data/shipped_tables.h"
#include "tests/support/row_name.h"

namespace {

using testing_support::K;
using testing_support::ShippedTablesTest;

// Judges pairs of names with the real engine and compares the outcome with the verdict the
// criteria give. Each row passes through normalisation, the acceptance check that yields N, the
// table lookup that yields T, and the verdict on T + N. A row without a deviation note must agree
// with the criteria, and a row with one must disagree. The strings below are the reasons rows
// cite, and they appear in failure messages.
constexpr bool kSimilar = true;
constexpr bool kNotSimilar = false;

constexpr const char* kSharedVowel = "criterion (1): the one differing sound shares its vowel";
constexpr const char* kSharedConsonant = "criterion (2): the one differing sound shares its consonant";
// ﾏﾘｵﾝ / ﾏﾗｵﾝ has four units, so T must reach 40 to part the names, while ﾘ against ﾚ in the same
// place must stay below 40.
constexpr const char* kFarVowel =
    "note 7(ロ): a differing sound of the same row whose vowel is not near is an exception to (2)";
constexpr const char* kVoicing = "criterion (3): the difference is only 清音 / 濁音 / 半濁音";
// The absent sound is written as 0, as in ﾘﾝﾄﾞﾗ / ﾘ0ﾄﾞﾗ, because names of unequal length are
// refused before any T is computed.
constexpr const char* kWeak = "criterion (4): a weak sound (拗音, ﾝ) present or absent";
constexpr const char* kLength =
    "criterion (5): 長音 or 促音 present or absent, or 長音 against 促音 or a weak sound";
// Kana names are similar while T is below 10 for each unit. ﾗ against ﾅ is worth 30 to 39, so it
// parts ﾐﾗﾉ / ﾐﾅﾉ (limit 30) but not ﾐﾈﾗｲﾄ / ﾐﾈﾅｲﾄ (limit 50).
constexpr const char* kShort = "note 7(ハ)(i): names of three sounds or fewer are judged strictly";
constexpr const char* kMany =
    "note 4(イ): in a name of many sounds (six or more) one differing sound is heard as near";
// ﾐﾈﾗﾙｳｫｰﾀｰ counts as eight units, since ｳｫ is one, so the limit is 80. Two differences of 30 to
// 39 each add up to 78 at most and still fit.
constexpr const char* kTwoClose =
    "criterion (8)(イ): two differing sounds, each of the kinds (1) to (5), in a long name";
// An exchange of neighbours counts as T 38, not as two differences. That fits four units (limit
// 40), as in ｱﾏﾝﾀﾞ / ｱﾏﾀﾞﾝ, but not the three of ｶﾗﾑ / ｶﾑﾗ (limit 30).
constexpr const char* kSwap = "note 6: two neighbouring sounds exchanged (転訛)";
constexpr const char* kNoCriterion =
    "none of (1) to (8) applies: an entirely different sound in a name of five";
constexpr const char* kTwoDifferences =
    "none of (1) to (8) applies: two differing sounds in a name of five, or two clearly different "
    "sounds in a long one";
constexpr const char* kOneSound = "one 称呼 in two spellings: ジ/ヂ, and ヴィ as it is read, ビ";
constexpr const char* kLongVowelSpelling =
    "note 2(イ) and the practice of giving a written vowel after its like the 称呼 of a long vowel "
    "as well: ポウル is heard as ポール";
constexpr const char* kArticleA =
    "example (A) of a patent attorney's article on appeal decisions "
    "(kaiho-law-firm-pat.na.coocan.jp/tm-point2.html), verdict by its tendency 1: a difference in "
    "the first sound tends to make names dissimilar (also note 7(イ))";
constexpr const char* kArticleB =
    "example (B) of the same article, verdict by its tendency 3: one 清音 / 濁音 difference tends "
    "to keep names similar";
constexpr const char* kExampleOfThree =
    "criterion (3) as practitioners illustrate it (syohyo-jp.com: サンシール and サンジール)";
// Why the tables cannot follow the criteria in a case.
constexpr const char* kBlindToPosition =
    "the tables value a pair of sounds wherever it stands; they cannot weigh the first sound more";
// In ﾎﾟｰﾙ / ﾎﾟｳﾙ the pair ｰ / ｳ is worth at least 30, which already reaches the limit for three
// units, so the tables part names the criteria hold similar.
constexpr const char* kBlindToContext =
    "a table value knows only its two units; whether ｳ is a long vowel depends on the sound before";
// In PHOTON / F0OTON the last four letters match, which leaves H against 0 and P against F. Six
// letters allow a T below 110, and the two differences together exceed what that permits.
constexpr const char* kBlindToSpelling =
    "letters are compared one by one from the end; PH spelling the one sound F shifts the letters";

struct ReferencePair {
    const char* mark1;
    const char* mark2;
    // The verdict of the criteria, even where the tables judge otherwise; a disagreement belongs
    // in deviation and must not be settled by flipping this value.
    bool criteriaSimilar;
    const char* source;
    // Null for rows that must agree. Any text here turns the expectation round, so it must not be
    // used for a mere remark.
    const char* deviation = nullptr;
};

// GoogleTest finds this overload through the namespace of ReferencePair, so it has to stay beside
// the struct; without it a failing row would be printed as raw bytes.
void PrintTo(const ReferencePair& pair, std::ostream* os) {
    testing_support::PrintText(pair.mark1, os);
    *os << " / ";
    testing_support::PrintText(pair.mark2, os);
    *os << (pair.criteriaSimilar ? " similar" : " not similar") << ", " << pair.source;
}

// GoogleTest needs unique test names within an instantiation, so the same pair cannot be listed
// twice in one of the lists below.
std::string ReferencePairName(const testing::TestParamInfo<ReferencePair>& row) {
    return testing_support::PairName(row.param.mark1, row.param.mark2);
}

class ReferencePairTest : public ShippedTablesTest,
                          public testing::WithParamInterface<ReferencePair> {};

TEST_P(ReferencePairTest, TablesGiveTheCriteriaVerdictOrTheNotedDeviation) {
    const ReferencePair& pair = GetParam();
    // The literals are UTF-8 while the engine works on code page 932 bytes, so K converts before
    // anything is normalised.
    const std::string mark1 = engine::NormaliseMark(K(pair.mark1));
    const std::string mark2 = engine::NormaliseMark(K(pair.mark2));
    const engine::MarkCheck check = engine::CheckMarks(mark1, mark2);
    // Stops here on a refused pair, because N and T would then say nothing about how the names
    // sound.
    ASSERT_TRUE(check.Accepted()) << pair.mark1 << " / " << pair.mark2;
    std::int32_t valueT = 0;
    engine::ComputeT(mark1, mark2, valueT);
    // The verdict takes the sum: N falls as names grow longer, which is how the same T can part
    // short names and leave long ones similar.
    const bool similar = engine::VerdictIsSimilar(valueT + check.valueN);

    const std::string figures = std::string(pair.mark1) + " / " + pair.mark2 + ": T " +
                                std::to_string(valueT) + ", N " + std::to_string(check.valueN);
    if (pair.deviation == nullptr) {
        EXPECT_EQ(similar, pair.criteriaSimilar) << figures << "\n" << pair.source;
    } else {
        // Fails as soon as the tables come to agree, so that a change to them cannot leave an
        // outdated note behind.
        EXPECT_NE(similar, pair.criteriaSimilar) << figures << " now agrees with: " << pair.source
                                                 << "\nremove the note: " << pair.deviation;
    }
}

// The third value of a row is the verdict of the criteria and the fourth its reason. Only the last
// two rows carry a fifth, the note that makes the test expect disagreement.
INSTANTIATE_TEST_SUITE_P(
    Kana, ReferencePairTest,
    testing::Values(
        ReferencePair{"ﾐﾈﾗｲﾄ", "ﾐﾈﾅｲﾄ", kSimilar, kSharedVowel},
        ReferencePair{"ｱｽﾃﾙ", "ｱｽﾒﾙ", kSimilar, kSharedVowel},
        ReferencePair{"ﾐﾗﾉ", "ﾐﾅﾉ", kNotSimilar, kShort},
        ReferencePair{"ｱｲｽ", "ｱｲﾑ", kNotSimilar, kShort},
        ReferencePair{"ﾏﾘｵﾝ", "ﾏﾚｵﾝ", kSimilar, kSharedConsonant},
        ReferencePair{"ﾏﾘｵﾝ", "ﾏﾗｵﾝ", kNotSimilar, kFarVowel},
        ReferencePair{"ｻﾝｼｰﾙ", "ｻﾝｼﾞｰﾙ", kSimilar, kExampleOfThree},
        ReferencePair{"ｶﾝﾍﾟﾗ", "ｶﾝﾍﾞﾗ", kSimilar, kVoicing},
        ReferencePair{"ﾐｭｰｾﾞﾙ", "ﾑｰｾﾞﾙ", kSimilar, kWeak},
        ReferencePair{"ﾘﾝﾄﾞﾗ", "ﾘ0ﾄﾞﾗ", kSimilar, kWeak},
        ReferencePair{"ｺｰﾗｽ", "ｺ0ﾗｽ", kSimilar, kLength},
        ReferencePair{"ｺﾛﾈｰﾄ", "ｺﾛﾈｯﾄ", kSimilar, kLength},
        ReferencePair{"ｶｰﾄﾘｰ", "ｶﾝﾄﾘｰ", kSimilar, kLength},
        ReferencePair{"ﾎｯﾄﾗｲﾝ", "ﾎ0ﾄﾗｲﾝ", kSimilar, kLength},
        ReferencePair{"ｻﾝﾌﾗﾜｰｽﾞ", "ｻﾝﾌﾐﾜｰｽﾞ", kSimilar, kMany},
        ReferencePair{"ｶﾞﾘﾚｵ", "ｶﾞﾓﾚｵ", kNotSimilar, kNoCriterion},
        ReferencePair{"ｻﾝｼｰﾙ", "ｻﾝｼﾞｰﾛ", kNotSimilar, kTwoDifferences},
        ReferencePair{"ﾐﾈﾗﾙｳｫｰﾀｰ", "ﾐﾈﾓﾙｳｫｰｷｰ", kNotSimilar, kTwoDifferences},
        ReferencePair{"ﾐﾈﾗﾙｳｫｰﾀｰ", "ﾐﾈﾅﾙｳｫｰﾀﾞｰ", kSimilar, kTwoClose},
        ReferencePair{"ｱﾏﾝﾀﾞ", "ｱﾏﾀﾞﾝ", kSimilar, kSwap},
        ReferencePair{"ｶﾗﾑ", "ｶﾑﾗ", kNotSimilar, kShort},
        ReferencePair{"ﾌｼﾞﾐﾂ", "ﾌﾁﾞﾐﾂ", kSimilar, kOneSound},
        ReferencePair{"ｳﾞｨｰﾅｽ", "ﾋﾞｰﾅｽ", kSimilar, kOneSound},
        ReferencePair{"ｽﾜﾛｰｷｯｽﾞ", "ｽﾜﾛｰｷｯｽ", kSimilar, kArticleB},
        ReferencePair{"ﾈｯﾄﾛｱ", "ﾒｯﾄﾛｱ", kNotSimilar, kArticleA, kBlindToPosition},
        ReferencePair{"ﾎﾟｰﾙ", "ﾎﾟｳﾙ", kSimilar, kLongVowelSpelling, kBlindToContext}),
    ReferencePairName);

// Latin names, by their katakana readings and the kana criteria above.
INSTANTIATE_TEST_SUITE_P(
    Latin, ReferencePairTest,
    testing::Values(
        ReferencePair{"CORAX", "KORAX", kSimilar, "one reading, コラックス"},
        ReferencePair{"LUMINA", "RUMINA", kSimilar, "one reading, ルミナ"},
        ReferencePair{"SYNTA", "SINTA", kSimilar, "one reading, シンタ"},
        ReferencePair{"XENOS", "ZENOS", kSimilar, "one reading, ゼノス"},
        ReferencePair{"VELTO", "BELTO", kSimilar, "ヴェルト and ベルト: ヴェ is heard as ベ"},
        ReferencePair{"ARMEX", "ARNEX", kSimilar, "アルメックス and アルネックス, criterion (1)"},
        ReferencePair{"DELMARO", "DELKARO", kSimilar, "デルマロ and デルカロ, criterion (1)"},
        ReferencePair{"ZOA", "ZOE", kNotSimilar, "ゾア and ゾエ, note 7(ハ)(i)"},
        ReferencePair{"ARTEM", "ARTEA", kNotSimilar, "アルテム and アルテア: an entirely different sound"},
        ReferencePair{"BELTO", "PELDO", kNotSimilar, "ベルト and ペルド: two differences in three sounds"},
        ReferencePair{"PHOTON", "F0OTON", kSimilar, "one reading, フォトン", kBlindToSpelling}),
    ReferencePairName);

}  // namespace
