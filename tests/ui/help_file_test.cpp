// The shipped help file, as the help viewer shows it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTextBrowser>
#include <filesystem>

#include "engine/mark_check.h"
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

}  // namespace
