// The application object: its forms, message loop, exit steps and failures.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <csignal>

#include "platform/application.h"
#include "platform/message_box.h"
#include "platform/program.h"
#include "tests/platform/test_forms.h"
#include "tests/support/differing_pixels.h"
#include "tests/support/modal_box_watcher.h"
#include "tests/support/recording_help_viewer.h"

namespace platform_test {
namespace {

using ::testing::ElementsAre;
using testing_support::DifferingPixels;
using testing_support::ModalBoxWatcher;

// The tests drive a real application object with two forms whose handlers write to the shared
// CallLog, and read the order of events from that log. The log outlives a single test, so it is
// cleared before forms are made. A message box blocks its caller, so a ModalBoxWatcher has to
// exist before the box opens; it records the box and can run a callback while it is open. The exit
// and startup tests use RunApplication instead, which takes the forms and the loop in a lambda and
// returns the exit code.
class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // This comes before the forms are made, so "TestForm.FormCreate" is the first entry the
        // tests find. The second form leaves no entry when created.
        CallLog().clear();
        application.SetApplicationTitle("Ruruz Ezuzoredu");
        // The order matters: the form created first becomes the main one, and a test relies on
        // that.
        application.CreateForm(form);
        application.CreateForm(second);
        form->Show();
        // Focus and key tests need the window to be active, and the window system activates it
        // some time after Show. A failed ASSERT here keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form->Window()));
    }

    TApplication application;
    // CreateForm fills these pointers; the fixture never deletes the forms.
    TTestForm* form = nullptr;
    TSecondForm* second = nullptr;
};

TEST_F(ApplicationTest, TheFirstFormIsTheMainWindow) {
    EXPECT_EQ(application.MainForm(), form);
    EXPECT_EQ(QApplication::applicationName(), "Ruruz Ezuzoredu") << "the window class on the task bar";
    EXPECT_EQ(form->Caption(), "テスト窓") << "each window keeps its own caption";
}

TEST_F(ApplicationTest, AFailingHandlerIsShownAndTheProgramGoesOn) {
    ModalBoxWatcher watcher;
    form->Fail1->Click();
    ASSERT_EQ(watcher.Boxes().size(), 1u);
    // The caption is the title set in SetUp and not the form's own "テスト窓".
    EXPECT_EQ(watcher.Boxes()[0].caption, "Ruruz Ezuzoredu");
    EXPECT_EQ(watcher.Boxes()[0].text, "ﾌｧｲﾙ kesvoaiu.dat は開けません.");
    EXPECT_EQ(watcher.Boxes()[0].icon, QMessageBox::Critical);
    form->Button1->Click();
    // The click after the failure is handled as usual, so the exception did not get out of the
    // first click.
    EXPECT_THAT(CallLog(), ElementsAre("TestForm.FormCreate", "FailClick", "ButtonClick"));
}

TEST_F(ApplicationTest, TheFullStopIsAddedEvenAfterOne) {
    ModalBoxWatcher watcher;
    // The stop is added without a look at the last character, so "end." becomes "end..".
    application.ShowErrorMessage(Exception("end."));
    ASSERT_EQ(watcher.Boxes().size(), 1u);
    EXPECT_EQ(watcher.Boxes()[0].text, "end..");
}

TEST_F(ApplicationTest, AnInputBoxHasNoIconAndItsOwnCaption) {
    ModalBoxWatcher watcher;
    // MB_OK carries no icon flag, which gives the box no icon, and the caption passed in takes the
    // place of the application's title.
    EXPECT_EQ(application.AppMessageBox("２つの商標を入力してください", "入力エラー", MB_OK), IDOK);
    ASSERT_EQ(watcher.Boxes().size(), 1u);
    EXPECT_EQ(watcher.Boxes()[0].caption, "入力エラー");
    EXPECT_EQ(watcher.Boxes()[0].icon, QMessageBox::NoIcon);
}

TEST_F(ApplicationTest, TheBoxDisablesEveryVisibleWindowUntilItCloses) {
    second->Show();
    // Showing the second form may take the activation, so the first is brought back; the end of
    // the test checks that this window and its field get the focus again.
    form->BringToFront();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->Window()));
    form->Edit2->SetFocus();
    ModalBoxWatcher watcher({form->Window(), second->Window()});
    application.AppMessageBox("text", "caption", MB_OK);
    ASSERT_EQ(watcher.Boxes().size(), 1u);
    // There is one entry for each window given to the watcher, in that order. The outer
    // parentheses keep the comma in the braces from splitting the macro's arguments.
    EXPECT_EQ(watcher.Boxes()[0].windowsEnabled, (std::vector{false, false}));
    EXPECT_TRUE(form->Window()->isEnabled());
    EXPECT_TRUE(second->Window()->isEnabled());
    EXPECT_TRUE(QTest::qWaitForWindowActive(form->Window())) << "the active window is active again";
    EXPECT_TRUE(form->Edit2->Focused()) << "with its focus where it was";
}

// The classic system disables the windows behind the box without drawing
// them again: no greyed fields, menu or captions, no etched text, no faded
// picture.
TEST_F(ApplicationTest, TheWindowsBehindTheBoxKeepTheirLook) {
    // The fields get text so that greyed or etched letters would show up as differing pixels.
    form->Edit1->SetText("ｱｲｳ");
    form->Edit2->SetText("ABC");
    // With the second window active, the first is already inactive in the picture taken before, so
    // the box taking the activation cannot account for a difference.
    second->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(second->Window()));
    const QImage before = form->Window()->grab().toImage();
    QImage during;
    // The callback runs while the box is open, the only time at which the disabled look could be
    // caught.
    ModalBoxWatcher watcher({form->Window()}, [&] { during = form->Window()->grab().toImage(); });
    application.AppMessageBox("text", "caption", MB_OK);
    ASSERT_EQ(watcher.Boxes().size(), 1u);
    EXPECT_EQ(watcher.Boxes()[0].windowsEnabled, std::vector{false}) << "input still blocked";
    EXPECT_EQ(DifferingPixels(before, during), 0);
    EXPECT_EQ(DifferingPixels(before, form->Window()->grab().toImage()), 0) << "and after it";
}

TEST_F(ApplicationTest, AWindowDisabledBeforeTheBoxStaysDisabled) {
    second->Show();
    // The test disables this window itself. Closing the box must give back the earlier state and
    // not simply enable each window.
    second->Window()->setEnabled(false);
    ModalBoxWatcher watcher;
    application.AppMessageBox("text", "caption", MB_OK);
    EXPECT_FALSE(second->Window()->isEnabled());
    EXPECT_TRUE(form->Window()->isEnabled());
}

TEST_F(ApplicationTest, TimerTicksGoOnBehindAnOpenBox) {
    form->Timer1->SetEnabled(true);
    // The callback waits 120 ms inside the open box, so a tick in that time can only come from
    // events handled behind it. Timer1's interval has to be shorter than that.
    ModalBoxWatcher watcher({}, [] { QTest::qWait(120); });
    application.AppMessageBox("text", "caption", MB_OK);
    form->Timer1->SetEnabled(false);
    EXPECT_GE(std::count(CallLog().begin(), CallLog().end(), "TimerTick"), 1);
}

using testing_support::HelpCall;
using testing_support::RecordingHelpViewer;

TEST_F(ApplicationTest, HelpRequestsReachTheViewerOnlyOnceAFileIsNamed) {
    std::vector<HelpCall> calls;
    application.SetHelpViewer(std::make_unique<RecordingHelpViewer>(calls));
    // No file is named yet, so the request returns false and the viewer is not called.
    EXPECT_FALSE(application.RequestHelp(HELP_QUIT, 0));
    EXPECT_TRUE(calls.empty());
    application.SetHelpFileName("Rovazoreve.HLP");
    EXPECT_TRUE(application.RequestHelp(HELP_CONTENTS, 7));
    // The viewer gets the main form as the owner, along with the file, command and data as given.
    EXPECT_THAT(calls, ElementsAre(HelpCall{form, "Rovazoreve.HLP", HELP_CONTENTS, 7}));
}

TEST_F(ApplicationTest, TheDefaultButtonTakesEnterThatNoControlTook) {
    second->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(second->Window()));
    // The focus is in a field, so the Enter key must pass through it before the default button can
    // take it.
    second->NameEdit->SetFocus();
    QTest::keyClick(second->NameEdit->Widget(), Qt::Key_Return);
    EXPECT_THAT(CallLog(), ElementsAre("TestForm.FormCreate", "OkClick"));
    EXPECT_FALSE(second->Visible()) << "closing a window that is not the main window hides it";
}

// The ways a running program is told to end, each taking the exit steps.
struct EndTrigger {
    const char* name;
    std::function<void(TTestForm&)> trigger;
};

// GoogleTest finds this by its name and shows the row's name in failures; a std::function would
// print as mere bytes.
void PrintTo(const EndTrigger& row, std::ostream* os) { *os << row.name; }

class ExitStepsTest : public ::testing::TestWithParam<EndTrigger> {};

TEST_P(ExitStepsTest, EndWithZeroDestroyingTheNewestFormFirst) {
    CallLog().clear();
    TTestForm* main = nullptr;
    TSecondForm* about = nullptr;
    const int exitCode = RunApplication([&] {
        Application->CreateForm(main);
        Application->CreateForm(about);
        about->Show();
        // A timer of zero fires only when events are handled, so the trigger runs inside the
        // message loop and not before it starts.
        QTimer::singleShot(0, [&] { GetParam().trigger(*main); });
        Application->RunMessageLoop();
        // This entry separates the end of the loop from the destruction of the forms, which must
        // follow it.
        CallLog().push_back("loop returned");
    });
    EXPECT_EQ(exitCode, 0);
    // The next check steps back three entries from the end, which is valid only if there are that
    // many.
    ASSERT_GE(CallLog().size(), 3u);
    // Only the last three entries are compared, since the triggers leave different ones before
    // them. The second form was created last and so goes first.
    EXPECT_THAT(std::vector(CallLog().end() - 3, CallLog().end()),
                ElementsAre("loop returned", "SecondForm.FormDestroy hidden", "TestForm.FormDestroy"));
}

// The signal rows raise a real signal in the test program itself; unless the application handles
// it, the default action would end the whole run.
INSTANTIATE_TEST_SUITE_P(
    Triggers, ExitStepsTest,
    ::testing::Values(EndTrigger{"MenuCommand", [](TTestForm& form) { form.Exit1->Click(); }},
                      EndTrigger{"CloseButton", [](TTestForm& form) { form.Window()->close(); }},
                      EndTrigger{"SessionEnd", [](TTestForm&) { Application->EndSession(); }},
                      EndTrigger{"Sigterm", [](TTestForm&) { std::raise(SIGTERM); }},
                      EndTrigger{"Sighup", [](TTestForm&) { std::raise(SIGHUP); }}),
    [](const ::testing::TestParamInfo<EndTrigger>& row) { return std::string(row.param.name); });

TEST(ExitSteps, TheQuitRequestLetsTheHandlerRunToItsEnd) {
    CallLog().clear();
    TTestForm* main = nullptr;
    RunApplication([&] {
        Application->CreateForm(main);
        QTimer::singleShot(0, [&] { main->Exit1->Click(); });
        Application->RunMessageLoop();
    });
    // The quit request is made in the middle of the handler, yet its last entry still comes before
    // the form is destroyed.
    EXPECT_THAT(CallLog(), ElementsAre("TestForm.FormCreate", "ExitClick", "ExitClick ran to its end",
                                       "TestForm.FormDestroy"));
}

TEST(StartupFailure, EndsWithOneReportingKindProgramAndMessage) {
    CallLog().clear();
    TTestForm* main = nullptr;
    TOneButtonForm* broken = nullptr;
    // This layout is shared by later forms of the class, so it is set back to "ONE_BUTTON" once
    // the run is over.
    TOneButtonForm::nextLayout = "UNKNOWN_HANDLER";
    ::testing::internal::CaptureStderr();
    // The second CreateForm fails on the handler's name, so the message loop is never reached and
    // RunApplication turns the failure into exit code 1.
    const int exitCode = RunApplication([&] {
        Application->CreateForm(main);
        Application->CreateForm(broken);
        Application->RunMessageLoop();
    });
    const std::string report = ::testing::internal::GetCapturedStderr();
    TOneButtonForm::nextLayout = "ONE_BUTTON";
    EXPECT_EQ(exitCode, 1);
    // A form that could not be made leaves the caller's pointer as it was.
    EXPECT_EQ(broken, nullptr);
    EXPECT_THAT(report, ::testing::StartsWith("ｱﾌﾟﾘｹｰｼｮﾝ ｴﾗｰ\n"));
    EXPECT_THAT(report, ::testing::HasSubstr("EReadError"));
    EXPECT_THAT(report, ::testing::HasSubstr(QCoreApplication::applicationFilePath().toStdString()));
    EXPECT_THAT(report, ::testing::HasSubstr("NoSuchHandler"));
    EXPECT_THAT(CallLog(), ElementsAre("TestForm.FormCreate", "TestForm.FormDestroy"))
        << "the forms made before the failure are still destroyed";
}

}  // namespace
}  // namespace platform_test
