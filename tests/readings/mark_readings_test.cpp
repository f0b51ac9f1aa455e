// The readings of marks as written, with Debian's dictionaries and without them.
#include "readings/mark_readings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/reference_marks.h"

namespace {

using readings::MarkProblem;
using readings::ProposeReadings;
using readings::ReadingDictionaries;

std::vector<std::string> Kana(const readings::MarkReadings& found) {
    std::vector<std::string> kana;
    for (const readings::ProposedReading& reading : found.readings) kana.push_back(reading.kana);
    return kana;
}

struct ReadingCase {
    std::string name;
    std::string mark;
    std::vector<std::string> first;  // the readings it begins with, in order
    std::vector<std::string> among;  // readings found anywhere after
};

void PrintTo(const ReadingCase& c, std::ostream* os) { *os << c.name; }

class ProposeReadingsTest : public testing::TestWithParam<ReadingCase> {
protected:
    static ReadingDictionaries& Dictionaries() {
        static ReadingDictionaries dictionaries;
        return dictionaries;
    }
};

TEST_P(ProposeReadingsTest, ProposesTheNaturalReadingsFirst) {
    const ReadingCase& c = GetParam();
    const readings::MarkReadings found = ProposeReadings(c.mark, Dictionaries());
    const std::vector<std::string> kana = Kana(found);
    EXPECT_EQ(found.problem, MarkProblem::None);
    ASSERT_GE(kana.size(), c.first.size());
    EXPECT_EQ(std::vector<std::string>(kana.begin(), kana.begin() + static_cast<std::ptrdiff_t>(c.first.size())), c.first);
    for (const std::string& reading : c.among) {
        EXPECT_NE(std::find(kana.begin(), kana.end(), reading), kana.end()) << reading;
    }
    EXPECT_LE(kana.size(), readings::kMaxReadings);
    EXPECT_TRUE(Dictionaries().Missing().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Marks, ProposeReadingsTest,
    testing::Values(
        ReadingCase{"KanjiWithSeveralReadings", "白梅", {"ﾊｸﾊﾞｲ"}, {"ｼﾗｳﾒ", "ｼﾛｳﾒ"}},
        ReadingCase{"KanjiAndKana", "酢まいる", {"ｽﾏｲﾙ"}, {}},
        ReadingCase{"KanjiLongVowel", "大阪", {"ｵｵｻｶ", "ｵｰｻｶ"}, {}},
        ReadingCase{"EnglishThenRomaji", "URBAN", {"ｱｰﾊﾞﾝ", "ｳﾙﾊﾞﾝ"}, {}},
        ReadingCase{"SchwaByItsLetter", "CHANEL", {"ｼｬﾈﾙ", "ﾁｬﾈﾙ"}, {}},
        ReadingCase{"CompoundOfTwoWords", "SUNRISE", {"ｻﾝﾗｲｽﾞ"}, {}},
        ReadingCase{"CoinedWordBothWays", "Lapul", {}, {"ﾗﾌﾟﾙ", "ﾗﾊﾟﾙ"}},
        ReadingCase{"Digits", "123", {"ｲﾁﾆｲｻﾝ", "ﾜﾝﾂｰｽﾘｰ"}, {"ﾋｬｸﾆｼﾞｭｰｻﾝ"}},
        ReadingCase{"LettersAndDigits", "AKB48", {"ｴｲｹｲﾋﾞｲﾌｫｰﾃｨｰｴｲﾄ"}, {}},
        ReadingCase{"KanaAsWrittenAndLong", "いいな", {"ｲｲﾅ", "ｲｰﾅ"}, {}},
        ReadingCase{"KanaTierFirst", "紅梅\\ベニウメ", {"ﾍﾞﾆｳﾒ"}, {"ｺｳﾊﾞｲ"}},
        ReadingCase{"ThreeCapitalsSpelt", "LEW", {"ｴﾙｲｲﾀﾞﾌﾞﾘｭｳ"}, {}},
        ReadingCase{"TwoWordsEachItsWaysThenAlone", "白梅酒造", {"ﾊｸﾊﾞｲｼｭｿﾞｳ"},
                    {"ｼﾗｳﾒｼｭｿﾞｳ", "ｼﾛｳﾒｼｭｿﾞｳ", "ﾊｸﾊﾞｲ", "ｼﾗｳﾒ", "ｼﾛｳﾒ"}},
        ReadingCase{"LatinWordOfAMarkOfPartsAlone", "PolarisIP", {}, {"ﾎﾟﾗﾘｽｱｲﾋﾟｲ", "ﾎﾟﾗﾘｽ"}},
        ReadingCase{"LatinWordOfThreeWordsByItsHalves", "chrysanthemumbluesky", {}, {"ﾌﾞﾙｰｽｶｲ"}},
        ReadingCase{"ConsonantsNoWordBeginsWith", "BVLGARI", {}, {"ﾌﾞﾙｶﾞﾘ", "ﾋﾞｲﾌﾞｲｴﾙｶﾞﾘ"}},
        ReadingCase{"TwoDigitsAsANumberThenOneByOne", "12", {"ｼﾞｭｰﾆ"}, {"ｼﾞｭｳﾆ", "ｲﾁﾆ", "ﾜﾝﾂｰ"}},
        ReadingCase{"ARunFromOneAsCounted", "123", {}, {"ｲﾁﾆｯｻﾝ", "ｲﾁﾆｻﾝ"}},
        ReadingCase{"ADigitThriceByItsCount", "777", {}, {"ｽﾘｰｾﾌﾞﾝ", "ﾄﾘﾌﾟﾙｾﾌﾞﾝ", "ｻﾝｾﾌﾞﾝ", "ｼﾁｼﾁｼﾁ"}}),
    [](const testing::TestParamInfo<ReadingCase>& row) { return row.param.name; });

struct ProblemCase {
    std::string name;
    std::string mark;
    MarkProblem problem;
};

void PrintTo(const ProblemCase& c, std::ostream* os) { *os << c.name; }

class MarkProblemTest : public testing::TestWithParam<ProblemCase> {};

TEST_P(MarkProblemTest, GivesNoReadingAndSaysWhy) {
    ReadingDictionaries dictionaries;
    const readings::MarkReadings found = ProposeReadings(GetParam().mark, dictionaries);
    EXPECT_EQ(found.problem, GetParam().problem);
    EXPECT_TRUE(found.readings.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Marks, MarkProblemTest,
    testing::Values(ProblemCase{"Empty", "", MarkProblem::Empty},
                    ProblemCase{"Blanks", " \t\u3000", MarkProblem::Empty},
                    ProblemCase{"SymbolsOnly", "★!?・", MarkProblem::NothingRead},
                    ProblemCase{"OtherScriptOnly", "Привет", MarkProblem::NothingRead},
                    ProblemCase{"BytesThatAreNoText", "\xFF\xFE\x80", MarkProblem::NothingRead},
                    ProblemCase{"OneCharacterTooMany", std::string(readings::kMaxMarkCharacters + 1, 'A'), MarkProblem::TooLong},
                    ProblemCase{"TenThousandCharacters", std::string(10'000, 'A'), MarkProblem::TooLong}),
    [](const testing::TestParamInfo<ProblemCase>& row) { return row.param.name; });

TEST(ProposeReadings, WhatCannotBeReadIsToldBesideTheReadingsOfTheRest) {
    ReadingDictionaries dictionaries;
    const readings::MarkReadings found = ProposeReadings("SMILE\xFF★Ж", dictionaries);
    EXPECT_EQ(found.problem, MarkProblem::None);
    ASSERT_FALSE(found.readings.empty());
    EXPECT_EQ(found.readings.front().kana, "ｽﾏｲﾙ");
    EXPECT_EQ(found.unread, "\xEF\xBF\xBD" "Ж");
}

// Beside a kana tier, a tier of kanji gives its best reading only, one of
// letters or digits none: the kana tell how they are read.
TEST(ProposeReadings, AKanaTierLeavesTheOtherTiersTheirBestReadingOrNone) {
    ReadingDictionaries dictionaries;
    EXPECT_EQ(Kana(ProposeReadings("紅梅\\ベニウメ", dictionaries)), (std::vector<std::string>{"ﾍﾞﾆｳﾒ", "ｺｳﾊﾞｲ"}));
    EXPECT_EQ(Kana(ProposeReadings("Buono!\\ボーノ", dictionaries)), std::vector<std::string>{"ﾎﾞｰﾉ"});
    EXPECT_EQ(Kana(ProposeReadings("123\\イチニサン", dictionaries)), std::vector<std::string>{"ｲﾁﾆｻﾝ"});
    // A tier of nothing readable is no kana tier, and a kanji tier of no
    // reading beside a kana tier gives none.
    EXPECT_EQ(Kana(ProposeReadings("URBAN\\★", dictionaries)).front(), "ｱｰﾊﾞﾝ");
    EXPECT_EQ(Kana(ProposeReadings("炢\\ベニ", dictionaries)), std::vector<std::string>{"ﾍﾞﾆ"});
}

// A vowel is drawn long within a word, not across two: 白梅 read シロ + ウメ
// stays シロウメ, while 大阪 as one word becomes オーサカ.
TEST(ProposeReadings, LongVowelsStayWithinAWord) {
    ReadingDictionaries dictionaries;
    const std::vector<std::string> kana = Kana(ProposeReadings("白梅", dictionaries));
    EXPECT_NE(std::find(kana.begin(), kana.end(), "ｼﾛｳﾒ"), kana.end());
    EXPECT_EQ(std::find(kana.begin(), kana.end(), "ｼﾛｰﾒ"), kana.end());
}

// Beyond the best analysis, only readings as one word of the dictionary or
// by each character's own common reading: not 大阪 as ダイ + バン.
TEST(ProposeReadings, FurtherReadingsAreOfOneWordOrByCharacters) {
    ReadingDictionaries dictionaries;
    EXPECT_EQ(Kana(ProposeReadings("大阪", dictionaries)), (std::vector<std::string>{"ｵｵｻｶ", "ｵｰｻｶ"}));
    EXPECT_EQ(Kana(ProposeReadings("生活", dictionaries)), (std::vector<std::string>{"ｾｲｶﾂ", "ｾｰｶﾂ"}));
}

// The halves of a long Latin word stand alone; short ones make one word.
TEST(ProposeReadings, OnlyTheHalvesOfALongLatinWordStandAlone) {
    ReadingDictionaries dictionaries;
    EXPECT_EQ(Kana(ProposeReadings("BLUESKY", dictionaries)), (std::vector<std::string>{"ﾌﾞﾙｰｽｶｲ", "ﾌﾞﾙｴｽｸｲ"}));
    const std::vector<std::string> kana = Kana(ProposeReadings("chrysanthemumbluesky", dictionaries));
    EXPECT_NE(std::find(kana.begin(), kana.end(), "ﾌﾞﾙｰｽｶｲ"), kana.end());
}

TEST(ProposeReadings, ReadingsTheJudgeHearsAlikeAreProposedOnce) {
    ReadingDictionaries dictionaries;
    const readings::MarkReadings found = ProposeReadings("ハッピー\\ハツピー", dictionaries);
    EXPECT_EQ(Kana(found), std::vector<std::string>{"ﾊｯﾋﾟｰ"});
}

readings::DictionaryPaths Missing() {
    readings::DictionaryPaths paths;
    paths.ipaDictionary = "/nonexistent/ipadic";
    paths.pronunciations = "/nonexistent/cmudict";
    return paths;
}

TEST(MissingDictionaries, KanjiAreLeftUnreadAndThePackageIsNamed) {
    ReadingDictionaries dictionaries(Missing());
    const readings::MarkReadings found = ProposeReadings("白梅", dictionaries);
    EXPECT_EQ(found.problem, MarkProblem::NothingRead);
    EXPECT_EQ(found.unread, "白梅");
    ASSERT_EQ(dictionaries.Missing().size(), 1u);
    EXPECT_EQ(dictionaries.Missing()[0].package, "mecab-ipadic-utf8");
}

TEST(MissingDictionaries, LatinLettersAreStillReadAsRomaji) {
    ReadingDictionaries dictionaries(Missing());
    const readings::MarkReadings found = ProposeReadings("URBAN", dictionaries);
    EXPECT_EQ(Kana(found), std::vector<std::string>{"ｳﾙﾊﾞﾝ"});
    ASSERT_EQ(dictionaries.Missing().size(), 1u);
    EXPECT_EQ(dictionaries.Missing()[0].package, "festlex-cmu");
}

TEST(MissingDictionaries, KanaNeedNone) {
    ReadingDictionaries dictionaries(Missing());
    EXPECT_EQ(Kana(ProposeReadings("いいな", dictionaries)), (std::vector<std::string>{"ｲｲﾅ", "ｲｰﾅ"}));
    EXPECT_TRUE(dictionaries.Missing().empty());
}

TEST(MissingDictionaries, AMeCabLibraryThatWillNotLoadNamesItsPackage) {
    readings::DictionaryPaths paths;
    paths.mecabLibrary = "libruzov-no-such-library.so";
    ReadingDictionaries dictionaries(paths);
    EXPECT_TRUE(ProposeReadings("大阪", dictionaries).readings.empty());
    ASSERT_EQ(dictionaries.Missing().size(), 1u);
    EXPECT_EQ(dictionaries.Missing()[0].package, "libmecab2");
}

TEST(MissingDictionaries, ASpellingRulesFileOfNoRulesCountsAsMissing) {
    readings::DictionaryPaths paths;
    paths.spellingRules = "/dev/null";
    ReadingDictionaries dictionaries(paths);
    EXPECT_EQ(Kana(ProposeReadings("URBAN", dictionaries)), std::vector<std::string>{"ｳﾙﾊﾞﾝ"});
    ASSERT_EQ(dictionaries.Missing().size(), 1u);
    EXPECT_EQ(dictionaries.Missing()[0].package, "festlex-cmu");
}

// The list the benchmark measures: every mark on it is read, whatever its
// readings; how many of the office's are proposed the benchmark tells.
TEST(ReferenceList, EveryMarkOnItGetsReadings) {
    const auto marks = testing_support::ReadReferenceMarks(REFERENCE_LIST);
    ASSERT_TRUE(marks.has_value());
    EXPECT_GE(marks->size(), 60u);
    ReadingDictionaries dictionaries;
    for (const testing_support::ReferenceMark& mark : *marks) {
        const readings::MarkReadings found = ProposeReadings(mark.mark, dictionaries);
        EXPECT_EQ(found.problem, MarkProblem::None) << mark.mark;
        EXPECT_FALSE(mark.source.empty()) << mark.mark;
    }
}

}  // namespace
