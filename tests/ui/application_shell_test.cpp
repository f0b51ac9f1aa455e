// The program's own start-up and exit steps, with its real windows.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "platform/application.h"
#include "platform/help_viewer.h"
#include "platform/program.h"
#include "tests/support/recording_help_viewer.h"
#include "ui/application_shell.h"
#include "ui/main.h"
#include "ui/version.h"

namespace {

using ::testing::ElementsAre;

using testing_support::HelpCall;
using testing_support::RecordingHelpViewer;

// Runs the program's start-up with the help calls recorded; `drive` runs
// once the message loop has begun and must end the program.
int RunShell(std::vector<HelpCall>& helpCalls, const std::function<void()>& drive) {
    return platform::RunApplication([&] {
        platform::Application->SetHelpViewer(std::make_unique<RecordingHelpViewer>(helpCalls));
        QTimer::singleShot(0, drive);
        ui::StartUp();
    });
}

TEST(ApplicationShell, StartsWithTheTitleTheMainWindowShownAndTheAboutBoxHidden) {
    std::vector<HelpCall> helpCalls;
    bool mainShown = false;
    bool aboutHidden = false;
    std::string title;
    const int exitCode = RunShell(helpCalls, [&] {
        title = platform::Application->ApplicationTitle();
        mainShown = ui::Form1->Visible() && platform::Application->MainForm() == ui::Form1;
        aboutHidden = ui::Form2 != nullptr && !ui::Form2->Visible();
        ui::Form1->KX1->Click();
    });
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(title, "Ruruz Ezuzoredu");
    EXPECT_TRUE(mainShown);
    EXPECT_TRUE(aboutHidden);
    EXPECT_TRUE(helpCalls.empty()) << "no help was opened, so none is told to quit";
}

TEST(ApplicationShell, HelpContentsEachTimeAndOneQuitAtTheEnd) {
    std::vector<HelpCall> helpCalls;
    platform::TForm* mainWindow = nullptr;
    const int exitCode = RunShell(helpCalls, [&] {
        mainWindow = ui::Form1;
        ui::Form1->Tutorial1->Click();
        ui::Form1->Tutorial1->Click();
        ui::Form1->Close();
    });
    EXPECT_EQ(exitCode, 0);
    EXPECT_THAT(helpCalls, ElementsAre(HelpCall{mainWindow, "Rovazoreve.HLP", platform::HELP_CONTENTS, 0},
                                       HelpCall{mainWindow, "Rovazoreve.HLP", platform::HELP_CONTENTS, 0},
                                       HelpCall{mainWindow, "Rovazoreve.HLP", platform::HELP_QUIT, 0}));
}

TEST(ApplicationShell, VersionInformationShowsTheAboutBoxWithoutAModalLoop) {
    std::vector<HelpCall> helpCalls;
    bool aboutShown = false;
    RunShell(helpCalls, [&] {
        ui::Form1->KVorudT1->Click();
        ui::Form1->KVorudT1->Click();
        aboutShown = ui::Form2->Visible();
        ui::Form1->KX1->Click();
    });
    EXPECT_TRUE(aboutShown);
}

}  // namespace
