// Folding to half-width.
#include "platform/text/width_folding.h"

#include <gtest/gtest.h>
#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <memory>

#include <string>
#include <thread>
#include <vector>

#include "tests/support/row_name.h"

namespace {

struct FoldCase {
    const char* typed;
    const char* folded;
};

void PrintTo(const FoldCase& c, std::ostream* os) {
    testing_support::PrintText(c.typed, os);
    *os << " folds to ";
    testing_support::PrintText(c.folded, os);
}

class WidthFoldingTest : public testing::TestWithParam<FoldCase> {};

TEST_P(WidthFoldingTest, FoldsToTheHalfWidthFormsTheJudgementReads) {
    EXPECT_EQ(platform::FoldToHalfWidth(GetParam().typed), GetParam().folded);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, WidthFoldingTest,
    testing::Values(
        // Full-width katakana, voiced and with small kana and the long mark.
        FoldCase{"ガッキー", "ｶﾞｯｷｰ"}, FoldCase{"ヴァイオリン", "ｳﾞｧｲｵﾘﾝ"},
        FoldCase{"パピプ", "ﾊﾟﾋﾟﾌﾟ"},
        // Hiragana, also with a combining voicing mark.
        FoldCase{"きゃらくたー", "ｷｬﾗｸﾀｰ"}, FoldCase{"か\u3099", "ｶﾞ"},
        FoldCase{"ぁっゃ", "ｧｯｬ"},
        // Full-width Latin letters and digits; case is left to the judgement.
        FoldCase{"ＡＢＣａｂ０９", "ABCab09"},
        // Already half-width, ASCII and empty texts pass unchanged.
        FoldCase{"ｷﾞｬﾗｸｼｰ", "ｷﾞｬﾗｸｼｰ"}, FoldCase{"SONY 1", "SONY 1"}, FoldCase{"", ""},
        // Kana without a half-width form, and full-width punctuation and
        // space, keep their form.
        FoldCase{"ヰヶ", "ヰヶ"}, FoldCase{"ＡＢ！　", "AB！　"},
        // Mixed forms in one text.
        FoldCase{"ｱいウ", "ｱｲｳ"}),
    [](const auto& row) { return testing_support::RowName(row.param.typed); });

TEST(WidthFolding, InvalidUtf8BecomesReplacementCharacters) {
    EXPECT_EQ(platform::FoldToHalfWidth("ア\xFF" "イ"), "ｱ\uFFFDｲ");
    EXPECT_EQ(platform::FoldToHalfWidth(std::string("\xE3\x82", 2)), "\uFFFD");
}

// ICU's own transliteration of a whole text, as the folding must give it.
std::string IcuFold(const std::string& utf8) {
    UErrorCode status = U_ZERO_ERROR;
    UParseError parseError;
    static const std::unique_ptr<icu::Transliterator> transliterator(
        icu::Transliterator::createInstance(
            "[\\u3041-\\u30FF\\uFF10-\\uFF19\\uFF21-\\uFF3A\\uFF41-\\uFF5A]; "
            "Hiragana-Katakana; Fullwidth-Halfwidth",
            UTRANS_FORWARD, parseError, status));
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(utf8);
    transliterator->transliterate(text);
    std::string folded;
    text.toUTF8String(folded);
    return folded;
}

std::string Utf8Of(UChar32 c) {
    std::string utf8;
    icu::UnicodeString(c).toUTF8String(utf8);
    return utf8;
}

TEST(WidthFolding, EveryPairOfFoldedCharactersFoldsAsIcuFoldsTheWholeText) {
    std::vector<std::string> characters;
    for (UChar32 c = 0x3041; c <= 0x30FF; ++c) characters.push_back(Utf8Of(c));
    for (UChar32 c = 0xFF10; c <= 0xFF5A; ++c) characters.push_back(Utf8Of(c));
    characters.push_back("A");
    characters.push_back("ｶ");
    int differences = 0;
    for (const std::string& a : characters) {
        for (const std::string& b : characters) {
            const std::string text = a + b;
            if (platform::FoldToHalfWidth(text) != IcuFold(text) && ++differences <= 5) {
                ADD_FAILURE() << text << ": " << platform::FoldToHalfWidth(text) << " against "
                              << IcuFold(text);
            }
        }
    }
    EXPECT_EQ(differences, 0);
}

TEST(WidthFolding, ThreadsFoldIndependently) {
    std::vector<std::thread> threads;
    std::vector<int> mismatches(8, 0);
    for (std::size_t t = 0; t < mismatches.size(); ++t) {
        threads.emplace_back([&mismatches, t] {
            for (int i = 0; i < 500; ++i) {
                if (platform::FoldToHalfWidth("ぎゃらくしー") != "ｷﾞｬﾗｸｼｰ") ++mismatches[t];
            }
        });
    }
    for (auto& thread : threads) thread.join();
    for (int count : mismatches) EXPECT_EQ(count, 0);
}

}  // namespace
