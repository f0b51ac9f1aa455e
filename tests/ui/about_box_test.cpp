// The about box on its real widgets beside the real main window: how it is
// shown, hidden and moved, and that it never holds up the main window.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/help_viewer.h"
#include "platform/program.h"
#include "build_version.h"
#include "tests/support/recording_help_viewer.h"
#include "ui/application_shell.h"
#include "ui/main.h"
#include "ui/version.h"

namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;

using testing_support::HelpCall;
using testing_support::RecordingHelpViewer;

// Drives the main window and the about box through real Qt widgets, with synthetic clicks and
// keys, and checks what the user would see. Most tests use AboutBoxTest, which creates both forms,
// shows the main one and records help calls; they open the box through the menu item and wait
// until its window is active. The exit tests instead run the program from its own start-up and log
// the order in which the windows go away. The forms are reached through the globals ui::Form1 and
// ui::Form2, so they must be created before a helper or a table row's action uses them.
QWidget* AboutWindow() { return ui::Form2->Window(); }

// Help > Version information, as the user chooses it.
void ChooseVersionInformation() {
    ui::Form1->KVorudT1->Click();
    // Waiting matters because activation arrives through the event loop, and the tests read the
    // focus widget right afterwards. A failed ASSERT here leaves this helper but not the test that
    // called it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(AboutWindow()));
}

// Both forms exist and the main window is active before a test body starts; the about box has been
// created but not asked to show.
class AboutBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        application.SetApplicationTitle("Ruruz Ezuzoredu");
        application.SetHelpViewer(std::make_unique<RecordingHelpViewer>(helpCalls));
        application.CreateForm(ui::Form1);
        application.CreateForm(ui::Form2);
        ui::Form1->Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(ui::Form1->Window()));
    }

    // Members are destroyed in reverse order, so the vector must stay declared before
    // `application`: the recording viewer is given a reference to it.
    std::vector<HelpCall> helpCalls;  // outlives the application, whose exit steps may call help
    platform::TApplication application;
};

TEST_F(AboutBoxTest, IsCreatedHiddenAsAFixedDialogWithOnlyTheCloseButton) {
    EXPECT_FALSE(ui::Form2->Visible());
    EXPECT_EQ(ui::Form2->Caption(), "ﾊﾞｰｼﾞｮﾝ情報");
    // Measures the widget that holds the controls, not the window around it.
    EXPECT_EQ(ui::Form2->Bevel1->Widget()->parentWidget()->size(), QSize(232, 162));
    EXPECT_EQ(AboutWindow()->minimumSize(), AboutWindow()->maximumSize()) << "fixed size";
    const Qt::WindowFlags flags = AboutWindow()->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

TEST_F(AboutBoxTest, FirstShowsAtItsOwnPlaceWhereverTheMainWindowIs) {
    // The main window is moved first, so a box placed relative to it would miss the expected
    // point.
    ui::Form1->Window()->move(20, 30);
    ChooseVersionInformation();
    EXPECT_EQ(AboutWindow()->pos(), QPoint(442, 276));
}

TEST_F(AboutBoxTest, ShowsTheProductLineAndTheProgramsVersion) {
    EXPECT_EQ(ui::Form2->Label1->Caption(), "RuzovIzazizad for Win95");
    EXPECT_THAT(ui::Form2->Label2->Caption(), EndsWith(RUZOV_VERSION));
    // The width is computed from the label's own font and caption, so the check holds for whatever
    // version text was built in.
    EXPECT_EQ(ui::Form2->Label2->Width(),
              QFontMetrics(ui::Form2->Label2->Widget()->font()).horizontalAdvance(
                  QString::fromStdString(ui::Form2->Label2->Caption())))
        << "sized to its text";
    EXPECT_LE(ui::Form2->Label2->Left() + ui::Form2->Label2->Width(),
              ui::Form2->Bevel1->Left() + ui::Form2->Bevel1->Width())
        << "inside the frame";
}

// The notice and the contact lines keep the sizes of their labels, so their
// texts must fit them in the face the program really uses.
struct FixedLabel {
    const char* name;
    // A pointer to member, because the rows are built when the tests are registered, before a form
    // exists; the test applies it to ui::Form2.
    platform::TLabel* ui::TForm2::*label;
    int lines;
};

void PrintTo(const FixedLabel& row, std::ostream* os) { *os << row.name; }

class AboutBoxTextTest : public AboutBoxTest, public ::testing::WithParamInterface<FixedLabel> {};

TEST_P(AboutBoxTextTest, FitsItsLabel) {
    const platform::TLabel& label = *(ui::Form2->*GetParam().label);
    const QFontMetrics metrics(label.Widget()->font());
    // Lays the caption out at the label's width with practically unlimited height, so the result
    // shows the room the text needs, even where that is more than the label has.
    const QRect needed = metrics.boundingRect(QRect(0, 0, label.Width(), INT_MAX), Qt::TextWordWrap,
                                              QString::fromStdString(label.Caption()));
    // An empty caption would pass the size checks below without showing anything.
    EXPECT_FALSE(label.Caption().empty());
    // Wrapping breaks lines between words, so the needed width exceeds the label's when a single
    // word is too wide.
    EXPECT_LE(needed.width(), label.Width()) << "no word runs past the edge";
    // Bounds the number of wrapped lines: ContactLines may take two line spacings, MakersNotice
    // one. The next check compares the same height with the label itself.
    EXPECT_LE(needed.height(), GetParam().lines * metrics.lineSpacing());
    EXPECT_LE(needed.height(), label.Height());
}

INSTANTIATE_TEST_SUITE_P(Labels, AboutBoxTextTest,
                         ::testing::Values(FixedLabel{"MakersNotice", &ui::TForm2::Label3, 1},
                                           FixedLabel{"ContactLines", &ui::TForm2::Label4, 2}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(AboutBoxTest, ShowsTheApplicationIconAtItsOwnSizeInTheImage) {
    const QPixmap shown = static_cast<QLabel*>(ui::Form2->Image1->Widget())->pixmap();
    const QImage icon(":/icons/MAINICON");
    ASSERT_EQ(shown.size(), QSize(32, 32));
    // QImage comparison takes the pixel format into account, so both sides are brought to ARGB32
    // first.
    EXPECT_EQ(shown.toImage().convertToFormat(QImage::Format_ARGB32),
              icon.convertToFormat(QImage::Format_ARGB32));
    EXPECT_EQ(QApplication::windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32),
              icon.convertToFormat(QImage::Format_ARGB32))
        << "the same image as the application's icon";
}

TEST_F(AboutBoxTest, OkIsTheOnlyControlAndHasTheFocus) {
    ChooseVersionInformation();
    EXPECT_EQ(QApplication::focusWidget(), ui::Form2->OKBtn->Widget());
    EXPECT_TRUE(ui::Form2->OKBtn->Default());
    EXPECT_EQ(ui::Form2->OKBtn->Caption(), "OK");
    // With a single control that takes focus, Tab comes round to it again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), ui::Form2->OKBtn->Widget()) << "Tab finds no other control";
}

TEST_F(AboutBoxTest, ChoosingItAgainLeavesOneBoxBroughtToTheFront) {
    ChooseVersionInformation();
    // Brings the main window forward while the box is open, so that the second choice has to raise
    // a box that is already visible.
    ui::Form1->BringToFront();
    ASSERT_TRUE(QTest::qWaitForWindowActive(ui::Form1->Window()))
        << "the box is not kept above the main window";
    EXPECT_TRUE(ui::Form2->Visible());
    ChooseVersionInformation();
    int aboutBoxes = 0;
    // Counts visible windows by title instead of asking ui::Form2, so a second box made by the
    // second choice would be noticed.
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowTitle() == "ﾊﾞｰｼﾞｮﾝ情報") ++aboutBoxes;
    }
    EXPECT_EQ(aboutBoxes, 1);
}

TEST_F(AboutBoxTest, TheMainWindowStaysUsableWhileItIsOpen) {
    ChooseVersionInformation();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no modal loop of its own";
    EXPECT_TRUE(ui::Form1->Window()->isEnabled());
    // Uses another menu item while the box is open; the recorded help call proves that the click
    // reached its handler.
    ui::Form1->Tutorial1->Click();
    EXPECT_THAT(helpCalls, ElementsAre(HelpCall{ui::Form1, "Rovazoreve.HLP", platform::HELP_CONTENTS, 0}));
    EXPECT_TRUE(ui::Form2->Visible());
}

// Every way the user closes the box: each hides it and keeps it for the
// next showing.
struct CloseGesture {
    const char* name;
    // Run inside the test, so the lambdas look up ui::Form2 and the focus widget once the box is
    // open, not when the table is built.
    std::function<void()> perform;
};

void PrintTo(const CloseGesture& row, std::ostream* os) { *os << row.name; }

class AboutBoxCloseTest : public AboutBoxTest, public ::testing::WithParamInterface<CloseGesture> {};

TEST_P(AboutBoxCloseTest, HidesTheBoxForTheNextShowing) {
    ChooseVersionInformation();
    GetParam().perform();
    EXPECT_FALSE(ui::Form2->Visible());
    EXPECT_TRUE(ui::Form1->Visible());
    // Showing it again through the same form proves that the gesture hid the box and did not
    // destroy it.
    ChooseVersionInformation();
    EXPECT_TRUE(ui::Form2->Visible());
}

INSTANTIATE_TEST_SUITE_P(
    Gestures, AboutBoxCloseTest,
    ::testing::Values(
        CloseGesture{"ClickOnOk", [] { QTest::mouseClick(ui::Form2->OKBtn->Widget(), Qt::LeftButton); }},
        CloseGesture{"Enter", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }},
        CloseGesture{"KeypadEnter",
                     [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier); }},
        CloseGesture{"EnterOnTheWindow", [] { QTest::keyClick(ui::Form2->Window(), Qt::Key_Return); }},
        CloseGesture{"SpaceOnOk", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); }},
        CloseGesture{"CloseButton", [] { ui::Form2->Window()->close(); }}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(AboutBoxTest, EscapeDoesNothing) {
    ChooseVersionInformation();
    // Sent both to the focused button and to the window itself, since either could handle the key.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTest::keyClick(ui::Form2->Window(), Qt::Key_Escape);
    EXPECT_TRUE(ui::Form2->Visible());
}

TEST_F(AboutBoxTest, ComesBackWhereTheUserMovedIt) {
    ChooseVersionInformation();
    AboutWindow()->move(120, 90);
    // The assertion after this click matters: a box still open would keep its place anyway and
    // prove nothing.
    ui::Form2->OKBtn->Click();
    ASSERT_FALSE(ui::Form2->Visible());
    ChooseVersionInformation();
    EXPECT_EQ(AboutWindow()->pos(), QPoint(120, 90));
}

// The exit steps with the box open, from the program's own start-up.
class EventLog : public QObject {
public:
    explicit EventLog(std::vector<std::string>& log) : log_(log) {}

    // Returning false passes the event on, so watching the box does not change how it closes.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide) log_.push_back("about box hidden");
        return false;
    }

private:
    std::vector<std::string>& log_;
};

// Notes when the main window's destruction handler tells help to quit.
class QuitNotingHelpViewer : public platform::HelpViewer {
public:
    explicit QuitNotingHelpViewer(std::vector<std::string>& log) : log_(log) {}
    // Other commands, such as the one that opens the tutorial, are accepted without an entry, so
    // the log holds nothing but the quit.
    bool WinHelp(platform::TForm*, const std::string&, std::uint16_t command, std::uint32_t) override {
        if (command == platform::HELP_QUIT) log_.push_back("main window's FormDestroy");
        return true;
    }

private:
    std::vector<std::string>& log_;
};

struct EndTrigger {
    const char* name;
    std::function<void()> trigger;
};

void PrintTo(const EndTrigger& row, std::ostream* os) { *os << row.name; }

// Does not build on AboutBoxTest, whose fixture owns a TApplication; here RunApplication takes the
// program through its whole life.
class AboutBoxExitTest : public ::testing::TestWithParam<EndTrigger> {};

TEST_P(AboutBoxExitTest, DestroysTheOpenBoxBeforeTheMainWindow) {
    std::vector<std::string> log;
    // Declared outside the callback, like `log`, so both still exist while the windows are being
    // destroyed.
    EventLog aboutEvents(log);
    const int exitCode = platform::RunApplication([&] {
        platform::Application->SetHelpViewer(std::make_unique<QuitNotingHelpViewer>(log));
        // Queued before StartUp is called, so its body waits for event processing and finds the
        // forms that start-up creates.
        QTimer::singleShot(0, [&] {
            ui::Form1->Tutorial1->Click();  // so that the main window's destruction calls help
            ui::Form1->KVorudT1->Click();
            // Installed after the box has been opened, so the hide it records comes from the
            // trigger that follows.
            AboutWindow()->installEventFilter(&aboutEvents);
            QObject::connect(AboutWindow(), &QObject::destroyed, [&] { log.push_back("about box destroyed"); });
            GetParam().trigger();
        });
        ui::StartUp();
    });
    EXPECT_EQ(exitCode, 0);
    // ElementsAre checks order and number: a box hidden twice, or one that outlived the main
    // window's handler, would fail.
    EXPECT_THAT(log, ElementsAre("about box hidden", "about box destroyed", "main window's FormDestroy"));
}

INSTANTIATE_TEST_SUITE_P(
    Triggers, AboutBoxExitTest,
    ::testing::Values(EndTrigger{"FileExit", [] { ui::Form1->KX1->Click(); }},
                      EndTrigger{"MainWindowsCloseButton", [] { ui::Form1->Window()->close(); }},
                      EndTrigger{"SessionEnd", [] { platform::Application->EndSession(); }}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
