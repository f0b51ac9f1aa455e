#include "platform/width_folding.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

struct FoldCase {
    const char* typed;
    const char* folded;
};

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
        FoldCase{"ｱいウ", "ｱｲｳ"}));

TEST(WidthFolding, InvalidUtf8BecomesReplacementCharacters) {
    EXPECT_EQ(platform::FoldToHalfWidth("ア\xFF" "イ"), "ｱ\uFFFDｲ");
    EXPECT_EQ(platform::FoldToHalfWidth(std::string("\xE3\x82", 2)), "\uFFFD");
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
