// The main window as its layout builds it, against the window's tables.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "platform/colors.h"
#include "tests/ui/main_window_fixture.h"

namespace ui_test {
namespace {

TEST_F(MainWindowTest, TheWindowHasItsCaptionSizePositionAndBorder) {
    QWidget* window = form->Window();
    EXPECT_EQ(form->Caption(), "Ruzov Izazizad for Win95");
    EXPECT_EQ(form->Label6->Widget()->parentWidget()->size(), QSize(304, 217)) << "the client area";
    EXPECT_EQ(window->pos(), QPoint(343, 182));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(window->font().family(), QFont("ＭＳ Ｐゴシック").family());
}

struct Placed {
    const char* name;
    const char* parent;  // "window" or a group box
    std::vector<int> bounds;
    std::string caption;
    int fontHeight;
    bool bold;
};

void PrintTo(const Placed& row, std::ostream* os) { *os << row.name << " in " << row.parent; }

class PlacementTest : public MainWindowTest, public ::testing::WithParamInterface<Placed> {
protected:
    const platform::TControl* Find(const std::string& name) const {
        for (const platform::TControl* control : std::vector<const platform::TControl*>{
                 form->Label6, form->Label7, form->Bevel1, form->GroupBox1, form->Label1, form->Label2,
                 form->Label3, form->LabelT, form->LabelN, form->LabelVorud, form->Bevel2, form->Bevel3,
                 form->Bevel4, form->GroupBox2, form->LabelAns, form->LabelAns2, form->Button1, form->Button2,
                 form->Edit1, form->Edit2, form->Button3}) {
            if (control->Name() == name) return control;
        }
        return nullptr;
    }
    static std::string CaptionOf(const platform::TControl& control) {
        const QWidget* widget = control.Widget();
        if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text().toStdString();
        if (const auto* button = qobject_cast<const QPushButton*>(widget)) return button->text().toStdString();
        if (const auto* group = qobject_cast<const QGroupBox*>(widget)) return group->title().toStdString();
        return "";
    }
};

TEST_P(PlacementTest, SitsWhereTheLayoutPutsIt) {
    const platform::TControl* control = Find(GetParam().name);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ((std::vector{control->Left(), control->Top(), control->Width(), control->Height()}),
              GetParam().bounds);
    const std::string parent = GetParam().parent;
    const QWidget* expectedParent =
        parent == "window" ? form->Label6->Widget()->parentWidget() : Find(parent)->Widget();
    EXPECT_EQ(control->Widget()->parentWidget(), expectedParent);
    EXPECT_EQ(CaptionOf(*control), GetParam().caption);
    if (GetParam().fontHeight > 0) {
        EXPECT_EQ(control->Font().Name(), "ＭＳ Ｐゴシック");
        EXPECT_EQ(control->Font().Height(), GetParam().fontHeight);
        EXPECT_EQ(control->Font().Style().Contains(platform::fsBold), GetParam().bold);
    }
}

// The sizes of labels sized to their text follow the face that stands in
// for the window font; those cases give the laid-out top-left only.
INSTANTIATE_TEST_SUITE_P(
    Controls, PlacementTest,
    ::testing::Values(Placed{"Label6", "window", {8, 8, 32, 12}, "商標１", 12, false},
                      Placed{"Label7", "window", {8, 56, 33, 17}, "商標２", 12, false},
                      Placed{"Bevel1", "window", {0, 0, 304, 5}, "", 0, false},
                      Placed{"GroupBox1", "window", {164, 8, 125, 149}, "Vorud係数", 12, false},
                      Placed{"LabelT", "GroupBox1", {84, 28, 29, 15}, "", 15, false},
                      Placed{"LabelN", "GroupBox1", {84, 70, 29, 15}, "", 15, false},
                      Placed{"LabelVorud", "GroupBox1", {84, 112, 29, 15}, "", 15, false},
                      Placed{"Bevel2", "GroupBox1", {80, 24, 37, 20}, "", 0, false},
                      Placed{"Bevel3", "GroupBox1", {80, 66, 37, 20}, "", 0, false},
                      Placed{"Bevel4", "GroupBox1", {80, 108, 37, 20}, "", 0, false},
                      Placed{"GroupBox2", "window", {16, 108, 137, 49}, "類否の結果", 12, false},
                      Placed{"LabelAns", "GroupBox2", {16, 20, 37, 17}, "類似", 17, false},
                      Placed{"Button1", "window", {16, 172, 137, 33}, "判断する", 12, false},
                      Placed{"Button2", "window", {232, 172, 57, 33}, "終了", 12, false},
                      Placed{"Edit1", "window", {16, 24, 137, 31}, "", 19, true},
                      Placed{"Edit2", "window", {16, 72, 137, 31}, "", 19, true},
                      Placed{"Button3", "window", {164, 172, 57, 33}, "リセット", 12, false}),
    [](const ::testing::TestParamInfo<Placed>& row) { return std::string(row.param.name); });

TEST_F(MainWindowTest, LabelsSizedToTheirTextKeepTheirLaidOutCorner) {
    const std::vector<std::tuple<const platform::TLabel*, int, int, std::string>> labels{
        {form->Label1, 12, 27, "Ｔの値"}, {form->Label2, 12, 70, "Ｎの値"},
        {form->Label3, 12, 112, "T+Nの値"}, {form->LabelAns2, 72, 20, "非類似"}};
    for (const auto& [label, left, top, caption] : labels) {
        EXPECT_EQ(label->Left(), left) << caption;
        EXPECT_EQ(label->Top(), top) << caption;
        EXPECT_EQ(label->Caption(), caption);
        EXPECT_EQ(label->Height(), QFontMetrics(label->Widget()->font()).height()) << caption;
    }
    EXPECT_EQ(form->LabelAns2->Font().Height(), 17);
}

TEST_F(MainWindowTest, FiguresAreRightAlignedAndTheWordSimilarCentred) {
    for (const platform::TLabel* figure : {form->LabelT, form->LabelN, form->LabelVorud}) {
        EXPECT_TRUE(static_cast<QLabel*>(figure->Widget())->alignment() & Qt::AlignRight) << figure->Name();
    }
    EXPECT_TRUE(static_cast<QLabel*>(form->LabelAns->Widget())->alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(static_cast<QLabel*>(form->Label6->Widget())->wordWrap());
}

TEST_F(MainWindowTest, TheMenuHasItsItemsWithAccessLetters) {
    const auto* bar = form->Window()->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    std::vector<std::string> menus;
    std::vector<std::string> items;
    for (const QAction* menu : bar->actions()) {
        menus.push_back(menu->text().toStdString());
        for (const QAction* item : menu->menu()->actions()) {
            items.push_back(item->text().toStdString());
            EXPECT_TRUE(item->shortcut().isEmpty()) << "no item has a shortcut key";
        }
    }
    EXPECT_THAT(menus, ::testing::ElementsAre("ﾌｧｲﾙ(&F)", "ﾍﾙﾌﾟ(&H)"));
    EXPECT_THAT(items, ::testing::ElementsAre("終了(&X)", "目次(&H)", "ﾊﾞｰｼﾞｮﾝ情報(&A)"));
}

}  // namespace
}  // namespace ui_test
