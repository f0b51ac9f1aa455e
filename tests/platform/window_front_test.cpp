// Showing a window that the user minimised brings it back: forms and the
// help viewer are restored, raised and activated where they were.

#include <gtest/gtest.h>

#include <QTest>
#include <QTextBrowser>

#include "platform/application.h"
#include "platform/help_window.h"
#include "tests/platform/test_forms.h"
#include "tests/support/scratch_directory.h"

namespace platform_test {
namespace {

// These tests put a shown window into the minimised state through Minimise, then ask for it again
// through the platform layer and check that it is restored and active. The fixture gives each test
// its own application with one form already active, so a later wait for activation measures the
// second request. The help viewer test builds its own viewer and repeats the same WinHelp call on
// it.
void Minimise(QWidget& window) {
    window.showMinimized();
    // The wait runs the event loop, which lets the window system's state change arrive before it
    // is checked.
    QTest::qWait(20);
    ASSERT_TRUE(window.isMinimized());
}

class WindowFrontTest : public ::testing::Test {
protected:
    void SetUp() override {
        application.CreateForm(form);
        form->Show();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test starts from an
        // inactive form.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form->Window()));
    }

    TApplication application;
    TTestForm* form = nullptr;
};

TEST_F(WindowFrontTest, ShowingAMinimisedFormRestoresItInFrontWhereItWas) {
    form->Window()->move(120, 90);
    // The position is read back after the move, because a window manager may place the window
    // elsewhere than at 120, 90.
    const QPoint place = form->Window()->pos();
    Minimise(*form->Window());

    form->Show();
    EXPECT_FALSE(form->Window()->isMinimized());
    EXPECT_TRUE(form->Visible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(form->Window()));
    EXPECT_EQ(form->Window()->pos(), place);
}

TEST_F(WindowFrontTest, BringingAMinimisedFormToTheFrontRestoresIt) {
    Minimise(*form->Window());
    form->BringToFront();
    EXPECT_FALSE(form->Window()->isMinimized());
    EXPECT_TRUE(QTest::qWaitForWindowActive(form->Window()));
}

TEST_F(WindowFrontTest, AskingForTheContentsAgainRestoresAMinimisedHelpViewer) {
    testing_support::ScratchDirectory directory;
    directory.WriteFile("Test.HLP", "<html><body><h1>目次</h1></body></html>");
    HelpWindowViewer viewer({});
    ASSERT_TRUE(viewer.WinHelp(nullptr, "Test.HLP", HELP_CONTENTS, 0));
    ASSERT_TRUE(QTest::qWaitForWindowActive(viewer.Window()));
    Minimise(*viewer.Window());

    ASSERT_TRUE(viewer.WinHelp(nullptr, "Test.HLP", HELP_CONTENTS, 0));
    EXPECT_FALSE(viewer.Window()->isMinimized());
    // Qt counts a minimised window as visible, so this check adds to the one above and cannot
    // replace it.
    EXPECT_TRUE(viewer.Window()->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(viewer.Window()));
}

}  // namespace
}  // namespace platform_test
