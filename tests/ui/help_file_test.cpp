// The shipped help file, as the help viewer shows it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTextBrowser>
#include <filesystem>
#include <iterator>
#include <set>
#include <string_view>
#include <utility>

#include "engine/evidence_terms.h"
#include "engine/mark_check.h"
#include "engine/sound_relation.h"
#include "platform/application.h"
#include "platform/text/cp932_text.h"
#include "platform/core/errors.h"
#include "platform/help_window.h"
#include "tests/support/scratch_directory.h"

namespace {

using ::testing::HasSubstr;

class HelpFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(viewer.WinHelp(nullptr, "Rovazoreve.HLP", platform::HELP_CONTENTS, 0));
        text = viewer.Window()->toPlainText().toStdString();
    }

    platform::TApplication application;
    testing_support::ScratchDirectory emptyWorkingDirectory;
    platform::HelpWindowViewer viewer{{std::filesystem::path(RUZOV_HELP_FILE).parent_path()}};
    std::string text;
};

TEST_F(HelpFileTest, OpensAtItsContentsPage) {
    EXPECT_EQ(viewer.Window()->windowTitle().toStdString(), "Ruruz Ezuzoredu ヘルプ");
    EXPECT_THAT(text, ::testing::StartsWith("Ruruz Ezuzoredu ヘルプ 目次"));
}

TEST_F(HelpFileTest, ExplainsEveryInputMessage) {
    for (const auto rejection : {engine::MarkRejection::Missing, engine::MarkRejection::TooLong,
                                 engine::MarkRejection::MixedScript, engine::MarkRejection::UnequalLength}) {
        EXPECT_THAT(text, HasSubstr(platform::Cp932ToUtf8(engine::RejectionText(rejection))));
    }
}

TEST_F(HelpFileTest, ExplainsTheTableErrors) {
    EXPECT_THAT(text, HasSubstr(platform::Cp932ToUtf8(platform::EFOpenError::ForFile("kesvoaiu.dat").Message())));
    EXPECT_THAT(text, HasSubstr(platform::Cp932ToUtf8(platform::EListError().Message())));
    EXPECT_THAT(text, HasSubstr("は整数ではありません"));
}

// Every relation an explanation can name, by one pair of units each, is
// listed with its Japanese and English names.
TEST_F(HelpFileTest, ListsEveryRelationAnExplanationNames) {
    const std::pair<const char*, const char*> examples[] = {
        {"ｦ", "ｵ"}, {"ｶ", "ｶﾞ"}, {"ｼ", "ﾋ"}, {"ｷ", "ｹ"}, {"ｷｬ", "ｶ"}, {"ｶ", "ﾐ"}, {"ﾝ", "ｸ"},
        {"ﾝ", "ｰ"}, {"ﾝ", "0"}, {"ｶ", "0"}, {"C", "K"}, {"B", "ﾌﾞ"}, {"漢", "ｶ"}};
    std::set<std::string_view> kinds;
    for (const auto& [first, second] : examples) {
        const engine::SoundRelation relation =
            engine::RelateUnits(platform::Utf8ToCp932(first), platform::Utf8ToCp932(second));
        kinds.insert(engine::RelationKey(relation.kind));
        EXPECT_THAT(text, HasSubstr(platform::Cp932ToUtf8(engine::RelationName(relation)))) << first << second;
        EXPECT_THAT(text, HasSubstr(std::string(engine::RelationKey(relation.kind)))) << first << second;
    }
    EXPECT_EQ(kinds.size(), std::size(examples)) << "one example of each relation";
}

}  // namespace
