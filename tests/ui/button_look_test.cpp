// The push buttons of both windows drawn as the classic system draws them:
// the bevel over the control's whole rectangle, and the default button's
// black frame around it, all four sides.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/ui/main_window_fixture.h"

namespace ui_test {
namespace {

// The colours at the middle of the top, left, bottom and right edge of a
// control, `inset` pixels in from its rectangle.
std::vector<QRgb> EdgesOf(const platform::TControl& control, int inset) {
    QApplication::processEvents();
    const QImage image = control.Widget()->grab().toImage();
    const int w = image.width();
    const int h = image.height();
    return {image.pixel(w / 2, inset) & 0xFFFFFF, image.pixel(inset, h / 2) & 0xFFFFFF,
            image.pixel(w / 2, h - 1 - inset) & 0xFFFFFF, image.pixel(w - 1 - inset, h / 2) & 0xFFFFFF};
}

constexpr QRgb kWhite = 0xFFFFFF;
constexpr QRgb kBlack = 0x000000;
constexpr QRgb kFace = 0xC0C0C0;
constexpr QRgb kGrey = 0x808080;

struct MainButton {
    const char* name;
    std::function<platform::TButton*()> button;
};

void PrintTo(const MainButton& row, std::ostream* os) { *os << row.name; }

class ButtonLookTest : public MainWindowTest, public ::testing::WithParamInterface<MainButton> {};

TEST_P(ButtonLookTest, AButtonWithoutTheFocusIsRaisedFromItsOuterPixel) {
    form->Edit1->SetFocus();
    const platform::TButton& button = *GetParam().button();
    EXPECT_EQ(EdgesOf(button, 0), (std::vector{kWhite, kWhite, kBlack, kBlack}));
    EXPECT_EQ(EdgesOf(button, 1), (std::vector{kFace, kFace, kGrey, kGrey}));
}

TEST_P(ButtonLookTest, TheFocusedButtonIsFramedInBlackOnAllFourSidesAroundItsBevel) {
    platform::TButton& button = *GetParam().button();
    button.SetFocus();
    ASSERT_TRUE(button.Focused());
    EXPECT_EQ(EdgesOf(button, 0), (std::vector{kBlack, kBlack, kBlack, kBlack}));
    EXPECT_EQ(EdgesOf(button, 1), (std::vector{kWhite, kWhite, kBlack, kBlack}));
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ButtonLookTest,
    ::testing::Values(MainButton{"Judge", [] { return ui::Form1->Button1; }},
                      MainButton{"Reset", [] { return ui::Form1->Button3; }},
                      MainButton{"Exit", [] { return ui::Form1->Button2; }}),
    [](const ::testing::TestParamInfo<MainButton>& row) { return std::string(row.param.name); });

TEST_F(MainWindowTest, TheAboutBoxsOkIsTheDefaultButtonFramedOnAllFourSides) {
    ui::Form2->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(ui::Form2->Window()));
    EXPECT_EQ(EdgesOf(*ui::Form2->OKBtn, 0), (std::vector{kBlack, kBlack, kBlack, kBlack}));
    EXPECT_EQ(EdgesOf(*ui::Form2->OKBtn, 1), (std::vector{kWhite, kWhite, kBlack, kBlack}));
}

}  // namespace
}  // namespace ui_test
