// The classic look on every kind of window: Qt's Windows style and the
// classic system colours, in forms, message boxes and the help viewer.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QProxyStyle>
#include <QStyle>
#include <QTest>
#include <QTextBrowser>
#include <string>

#include "platform/application.h"
#include "platform/help_window.h"
#include "platform/message_box.h"
#include "tests/platform/test_forms.h"
#include "tests/support/modal_box_watcher.h"
#include "tests/support/scratch_directory.h"

namespace platform_test {
namespace {

// The tests check the look that an application object gives its windows: one runs for each colour
// of a table, and two more cover the drawing style and the message box's frame. Forms and the help
// viewer can be examined directly, but a message box exists only while AppMessageBox is running.
// Its checks therefore sit in a watcher's callback, which sets a flag at its end so that a
// callback that did not finish fails the test.
struct SystemColour {
    const char* name;
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
    // Written as 0xRRGGBB with no alpha; DrawsClassic adds it.
    QRgb rgb;
};

void PrintTo(const SystemColour& colour, std::ostream* out) { *out << colour.name; }

// Every window of the program draws with these.
const SystemColour kClassicColours[] = {
    {"ButtonFace", QPalette::Active, QPalette::Button, 0xC0C0C0},
    {"DialogBackground", QPalette::Active, QPalette::Window, 0xC0C0C0},
    {"FieldBackground", QPalette::Active, QPalette::Base, 0xFFFFFF},
    {"WindowText", QPalette::Active, QPalette::WindowText, 0x000000},
    {"FieldText", QPalette::Active, QPalette::Text, 0x000000},
    {"ButtonText", QPalette::Active, QPalette::ButtonText, 0x000000},
    {"GrayText", QPalette::Disabled, QPalette::WindowText, 0x808080},
    {"GrayButtonText", QPalette::Disabled, QPalette::ButtonText, 0x808080},
    {"Highlight", QPalette::Active, QPalette::Highlight, 0x000080},
    {"HighlightText", QPalette::Active, QPalette::HighlightedText, 0xFFFFFF},
    {"InactiveHighlight", QPalette::Inactive, QPalette::Highlight, 0x000080},
    {"Light3D", QPalette::Active, QPalette::Light, 0xFFFFFF},
    {"Shadow3D", QPalette::Active, QPalette::Dark, 0x808080},
};

// Qt returns an opaque colour with 0xFF as its top byte, so 0xC0C0C0 is compared as 0xFFC0C0C0.
// This reads the window's palette and not the pixels drawn.
bool DrawsClassic(const QWidget& window, const SystemColour& colour) {
    return window.palette().color(colour.group, colour.role).rgb() == (0xFF000000 | colour.rgb);
}

class ClassicLookTest : public ::testing::TestWithParam<SystemColour> {
protected:
    // Each row gets a new application object, and it must exist before any window is made.
    TApplication application;
};

TEST_P(ClassicLookTest, FormsMessageBoxesAndTheHelpViewerShareTheColour) {
    const SystemColour& colour = GetParam();
    TTestForm* form = nullptr;
    application.CreateForm(form);
    EXPECT_TRUE(DrawsClassic(*form->Window(), colour)) << "form";

    // A failed ASSERT in the callback leaves only the callback, and one that never runs reports
    // nothing; the flag turns both into a failure.
    bool boxChecked = false;
    testing_support::ModalBoxWatcher watcher({}, [&] {
        // The box belongs to AppMessageBox and is reached here as the active modal window; the
        // cast gives null if that is some other kind of widget.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(DrawsClassic(*box, colour)) << "message box";
        boxChecked = true;
    });
    application.AppMessageBox("本文", "見出し", MB_OK);
    EXPECT_TRUE(boxChecked);

    // Declared before the viewer and so destroyed after it, which keeps the help file in place as
    // long as the viewer lives.
    testing_support::ScratchDirectory directory;
    directory.WriteFile("Test.HLP", "<html><body>目次</body></html>");
    HelpWindowViewer viewer({});
    // The viewer is used on its own here, with no owner window. The test stops if the file does
    // not open, before it asks for the viewer's window.
    ASSERT_TRUE(viewer.WinHelp(nullptr, "Test.HLP", HELP_CONTENTS, 0));
    EXPECT_TRUE(DrawsClassic(*viewer.Window(), colour)) << "help viewer";
}

INSTANTIATE_TEST_SUITE_P(Colours, ClassicLookTest, ::testing::ValuesIn(kClassicColours),
                         [](const auto& row) { return std::string(row.param.name); });

// The name of the style that draws, behind the program's corrections.
QString DrawingStyleName(const QStyle* style) {
    // One proxy layer is taken off, because the name wanted is that of the style beneath it. A
    // style that is not a proxy is named directly.
    if (const auto* proxy = qobject_cast<const QProxyStyle*>(style)) style = proxy->baseStyle();
    return style->name().toLower();
}

TEST(ClassicStyleTest, EveryWindowDrawsInTheWindowsStyle) {
    TApplication application;
    EXPECT_EQ(DrawingStyleName(QApplication::style()), "windows");
    TTestForm* form = nullptr;
    application.CreateForm(form);
    // The same pointer means that the form has no style of its own and follows the application's.
    EXPECT_EQ(form->Window()->style(), QApplication::style());
    EXPECT_EQ(DrawingStyleName(form->Button1->Widget()->style()), "windows");
}

TEST(ClassicStyleTest, MessageBoxesHaveAPlainOkButtonAndOnlyTheCloseButtonOnTheirCaption) {
    TApplication application;
    bool boxChecked = false;
    testing_support::ModalBoxWatcher watcher({}, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(DrawingStyleName(box->style()), "windows");
        // Some desktop themes put an icon on standard buttons; a null icon shows that none was
        // added.
        EXPECT_TRUE(box->button(QMessageBox::Ok)->icon().isNull()) << "no theme icon on OK";
        const Qt::WindowFlags flags = box->windowFlags();
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
        EXPECT_TRUE(flags & Qt::WindowTitleHint);
        // The two flags are joined, so the check fails if either one is set.
        EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        // An equal minimum and maximum leave the user no size to drag the box to.
        EXPECT_EQ(box->minimumSize(), box->maximumSize()) << "fixed size";
        boxChecked = true;
    });
    application.AppMessageBox("ﾌｧｲﾙ kesvoaiu.dat は開けません.", "Ruruz Ezuzoredu", MB_ICONERROR);
    EXPECT_TRUE(boxChecked);
}

}  // namespace
}  // namespace platform_test
