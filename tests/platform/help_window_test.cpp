// The help window: opening help files and what it shows.
#include <gtest/gtest.h>

#include <QTest>
#include <QTextBrowser>

#include "platform/application.h"
#include "platform/help_window.h"
#include "tests/support/modal_box_watcher.h"
#include "tests/support/scratch_directory.h"

namespace platform_test {
namespace {

using platform::HELP_CONTENTS;
using platform::HELP_QUIT;
using testing_support::ScratchDirectory;

constexpr const char* kHelpText =
    "<html><head><meta charset=\"utf-8\"><title>テストのヘルプ</title></head>"
    "<body><h1 id=\"contents\">目次</h1><p>ｱｲｳ と ABC</p></body></html>";

class HelpWindowTest : public ::testing::Test {
protected:
    platform::TApplication application;
    ScratchDirectory workingDirectory;
};

TEST_F(HelpWindowTest, ShowsTheContentsOfAFileInTheWorkingDirectory) {
    workingDirectory.WriteFile("Test.HLP", kHelpText);
    platform::HelpWindowViewer viewer({});
    EXPECT_TRUE(viewer.WinHelp(nullptr, "Test.HLP", HELP_CONTENTS, 0));
    ASSERT_NE(viewer.Window(), nullptr);
    EXPECT_TRUE(viewer.Window()->isVisible());
    EXPECT_EQ(viewer.Window()->windowTitle(), "テストのヘルプ");
    EXPECT_TRUE(viewer.Window()->toPlainText().contains("ｱｲｳ と ABC"));
    EXPECT_TRUE(viewer.WinHelp(nullptr, "Test.HLP", HELP_QUIT, 0));
    EXPECT_FALSE(viewer.Window()->isVisible());
}

TEST_F(HelpWindowTest, LooksInTheDataDirectoryWhenTheWorkingDirectoryHasNoFile) {
    const std::filesystem::path dataDirectory = workingDirectory.Path() / "share";
    std::filesystem::create_directory(dataDirectory);
    workingDirectory.WriteFile("share/Test.HLP", kHelpText);
    platform::HelpWindowViewer viewer({dataDirectory});
    EXPECT_TRUE(viewer.WinHelp(nullptr, "Test.HLP", HELP_CONTENTS, 0));
    EXPECT_EQ(viewer.Window()->windowTitle(), "テストのヘルプ");
}

TEST_F(HelpWindowTest, AMissingFileIsReportedAndRefused) {
    testing_support::ModalBoxWatcher watcher;
    platform::HelpWindowViewer viewer({});
    EXPECT_FALSE(viewer.WinHelp(nullptr, "Missing.HLP", HELP_CONTENTS, 0));
    ASSERT_EQ(watcher.Boxes().size(), 1u);
    EXPECT_NE(watcher.Boxes()[0].text.find("Missing.HLP"), std::string::npos);
    EXPECT_EQ(viewer.Window(), nullptr);
}

TEST_F(HelpWindowTest, UnknownCommandsAreRefused) {
    platform::HelpWindowViewer viewer({});
    EXPECT_FALSE(viewer.WinHelp(nullptr, "Test.HLP", 0x0101, 0));
}

}  // namespace
}  // namespace platform_test
