// Folding to half-width: chosen texts, and every character ICU's
// transliteration can change, alone, in pairs, with voicing marks and among
// broken bytes, against ICU itself.
#include "platform/text/width_folding.h"

#include <gtest/gtest.h>
#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <memory>
#include <random>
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

// Every character folded, followed by one or two combining voicing marks
// (ゝ with U+3099 is ヾ), and the marks after characters the folding leaves.
TEST(WidthFolding, VoicingMarksAfterEveryCharacterFoldAsIcuFoldsTheWholeText) {
    std::vector<std::string> characters;
    for (UChar32 c = 0x3041; c <= 0x30FF; ++c) characters.push_back(Utf8Of(c));
    for (UChar32 c = 0xFF10; c <= 0xFF5A; ++c) characters.push_back(Utf8Of(c));
    for (const char* other : {"A", "ｶ", "ﾞ", "　", "\xFF", "\xE3\x82"}) characters.emplace_back(other);
    const std::vector<std::string> marks = {"", Utf8Of(0x3099), Utf8Of(0x309A), Utf8Of(0x309B)};
    int differences = 0;
    for (const std::string& c : characters) {
        for (const std::string& first : marks) {
            for (const std::string& second : marks) {
                const std::string text = c + first + second;
                if (platform::FoldToHalfWidth(text) != IcuFold(text) && ++differences <= 5) {
                    ADD_FAILURE() << text << ": " << platform::FoldToHalfWidth(text) << " against "
                                  << IcuFold(text);
                }
            }
        }
    }
    EXPECT_EQ(differences, 0);
}

// Texts of up to eight pieces drawn from kana, marks, letters, full-width
// punctuation and broken bytes, the same on every run.
TEST(WidthFolding, MixedTextsWithBrokenBytesFoldAsIcuFoldsThem) {
    const std::vector<std::string> pieces = {
        "か", "ゝ", "ヰ", "ワ", "ウ", "\u3099", "\u309A", "ｶ", "ﾞ", "Ａ", "ｚ", "９", "！", "　", "A",
        " ", "\xFF", "\xE3\x82", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\x80", "😀", "ー"};
    std::mt19937 random(14);
    std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1);
    std::uniform_int_distribution<int> count(1, 8);
    int differences = 0;
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        for (int n = count(random); n > 0; --n) text += pieces[piece(random)];
        if (platform::FoldToHalfWidth(text) != IcuFold(text) && ++differences <= 5) {
            ADD_FAILURE() << testing::PrintToString(text) << ": " << platform::FoldToHalfWidth(text)
                          << " against " << IcuFold(text);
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
