// Reading layouts: forms built from them and broken layouts refused with a message.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/application.h"
#include "platform/text/cp932_text.h"
#include "tests/platform/test_forms.h"

namespace platform_test {
namespace {

class LayoutTest : public ::testing::Test {
protected:
    void SetUp() override { CallLog().clear(); }

    TApplication application;
    TTestForm* form = nullptr;
};

TEST_F(LayoutTest, BuildsTheWindowHiddenWithItsSettings) {
    application.CreateForm(form);
    QWidget* window = form->Window();
    EXPECT_EQ(form->Caption(), "テスト窓");
    EXPECT_FALSE(form->Visible());
    EXPECT_EQ(window->pos(), QPoint(40, 30));
    EXPECT_EQ(form->Label1->Widget()->parentWidget()->size(), QSize(240, 160));
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "the window cannot be resized";
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(CallLog(), std::vector<std::string>{"TestForm.FormCreate"});
}

// A window class that fills in what its layout leaves open.
class TFilledInForm : public TTestForm {
    void Loaded() override { CallLog().push_back("Loaded, after " + Label1->Caption()); }
};

TEST_F(LayoutTest, LoadedRunsOnTheBuiltComponentsBeforeTheCreationHandler) {
    TFilledInForm* filled = nullptr;
    application.CreateForm(filled);
    EXPECT_EQ(CallLog(), (std::vector<std::string>{"Loaded, after 見出し", "TestForm.FormCreate"}));
}

TEST_F(LayoutTest, PlacesControlsRelativeToTheirParent) {
    application.CreateForm(form);
    auto bounds = [](const TControl& control) {
        return std::vector{control.Left(), control.Top(), control.Width(), control.Height()};
    };
    EXPECT_EQ(bounds(*form->Bevel1), (std::vector{0, 0, 240, 5})) << "docked to the top, full width";
    EXPECT_EQ(bounds(*form->Label2), (std::vector{8, 30, 40, 12}));
    EXPECT_EQ(bounds(*form->Edit2), (std::vector{8, 20, 90, 24}));
    EXPECT_EQ(form->Edit2->Widget()->parentWidget(), form->GroupBox1->Widget());
    EXPECT_EQ(form->Bevel2->Shape(), TBevelShape::bsBox);
    EXPECT_EQ(form->Bevel1->Shape(), TBevelShape::bsTopLine);
}

TEST_F(LayoutTest, GivesFontsWithWhatTheParentLeavesOpen) {
    application.CreateForm(form);
    EXPECT_EQ(form->Label1->Font().Name(), "ＭＳ Ｐゴシック");
    EXPECT_EQ(form->Label1->Font().Height(), 15);
    EXPECT_EQ(form->Label1->Font().Color(), clRed);
    EXPECT_TRUE(form->Label1->Font().Style().Contains(fsBold));
    EXPECT_EQ(form->Label2->Font().Height(), 12);
    EXPECT_EQ(form->Label2->Font().Color(), clBlack);
    EXPECT_EQ(form->Edit1->Widget()->font().pixelSize(), 19);
    EXPECT_TRUE(form->Edit1->Widget()->font().bold());
    EXPECT_EQ(form->Label1->Widget()->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

TEST_F(LayoutTest, SizesLabelsToTheirTextUnlessFixed) {
    application.CreateForm(form);
    const QFontMetrics metrics(form->Label1->Widget()->font());
    EXPECT_EQ(form->Label1->Width(), metrics.horizontalAdvance("見出し"));
    EXPECT_EQ(form->Label1->Height(), metrics.height());
    EXPECT_EQ(form->Label1->Left(), 8);
    const int plainWidth = form->Label1->Width();
    form->Label1->SetCaption("見出しの続き");
    EXPECT_GT(form->Label1->Width(), plainWidth);
    EXPECT_EQ(form->Label2->Width(), 40) << "a fixed label keeps its size";
    EXPECT_TRUE(static_cast<QLabel*>(form->Label2->Widget())->alignment() & Qt::AlignRight);
}

TEST_F(LayoutTest, BuildsMenuImageAndTimer) {
    application.CreateForm(form);
    const auto* bar = form->Window()->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->actions().size(), 1);
    EXPECT_EQ(bar->actions()[0]->text(), "ﾌｧｲﾙ(&F)");
    EXPECT_EQ(form->Exit1->Caption(), "終了(&X)");
    EXPECT_EQ(static_cast<QLabel*>(form->Image1->Widget())->pixmap().size(), QSize(32, 32));
    EXPECT_EQ(form->Timer1->Interval(), 40);
    EXPECT_FALSE(form->Timer1->Enabled());
    EXPECT_FALSE(form->Timer1->Timer()->isActive());
}

TEST_F(LayoutTest, TabMovesThroughTheControlsInTabOrder) {
    application.CreateForm(form);
    form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->Window()));
    EXPECT_TRUE(form->Edit1->Focused()) << "the first control in tab order takes the focus";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(form->Edit2->Focused()) << "the group box's own controls come in its place";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(form->Button1->Focused());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(form->Edit1->Focused());
}

TEST_F(LayoutTest, ControlsThatTakeTheFocusLieAboveLabelsAndBevels) {
    application.CreateForm(form);
    const QObjectList& children = form->Bevel2->Widget()->parentWidget()->children();
    EXPECT_GT(children.indexOf(form->Edit2->Widget()), children.indexOf(form->Bevel2->Widget()));
}

struct BrokenLayout {
    const char* layout;
    const char* kind;
    const char* named;  // what the message must name
};

void PrintTo(const BrokenLayout& row, std::ostream* os) { *os << row.layout << " fails with " << row.kind; }

class BrokenLayoutTest : public ::testing::TestWithParam<BrokenLayout> {
protected:
    TApplication application;
};

TEST_P(BrokenLayoutTest, FailsNamingTheLayoutAndTheFault) {
    TOneButtonForm::nextLayout = GetParam().layout;
    TOneButtonForm* form = nullptr;
    try {
        application.CreateForm(form);
        FAIL() << "the layout was accepted";
    } catch (const Exception& failure) {
        EXPECT_EQ(failure.ClassName(), GetParam().kind);
        const std::string message = Cp932ToUtf8(failure.Message());
        if (failure.ClassName() == "EReadError") {
            EXPECT_NE(message.find(GetParam().layout), std::string::npos) << message;
        }
        EXPECT_NE(message.find(GetParam().named), std::string::npos) << message;
    }
    EXPECT_EQ(form, nullptr) << "the reference is reset";
    EXPECT_EQ(application.MainForm(), nullptr);
    TOneButtonForm::nextLayout = "ONE_BUTTON";
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, BrokenLayoutTest,
    ::testing::Values(BrokenLayout{"UNKNOWN_HANDLER", "EReadError", "NoSuchHandler"},
                      BrokenLayout{"WRONG_HANDLER_KIND", "EReadError", "KeyPress"},
                      BrokenLayout{"UNKNOWN_COMPONENT", "EReadError", "Stranger"},
                      BrokenLayout{"UNKNOWN_KIND", "EReadError", "TSpinner"},
                      BrokenLayout{"UNKNOWN_PROPERTY", "EReadError", "colour"},
                      BrokenLayout{"MISSING_COMPONENT", "EReadError", "Button1"},
                      BrokenLayout{"DUPLICATE_NAME", "EReadError", "Button1"},
                      BrokenLayout{"BAD_COLOUR", "EReadError", "purple"},
                      BrokenLayout{"UNKNOWN_MENU", "EReadError", "MainMenu9"},
                      BrokenLayout{"BROKEN_JSON", "EReadError", "JSON"},
                      BrokenLayout{"MISSING_ICON", "EResNotFound", "NOICON"},
                      BrokenLayout{"NO_SUCH_LAYOUT", "EResNotFound", "NO_SUCH_LAYOUT"}),
    [](const ::testing::TestParamInfo<BrokenLayout>& row) { return std::string(row.param.layout); });

}  // namespace
}  // namespace platform_test
