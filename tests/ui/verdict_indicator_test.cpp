// The blinking verdict word, tick by tick.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTimer>

#include "platform/colors.h"
#include "tests/support/modal_box_watcher.h"
#include "tests/ui/main_window_fixture.h"

namespace ui_test {
namespace {

using platform::clBlue;
using platform::clRed;
using platform::clWhite;

struct Look {
    platform::TColor color;
    bool bold;
    bool operator==(const Look&) const = default;
};

void PrintTo(const Look& look, std::ostream* out) {
    *out << std::hex << "$" << look.color << (look.bold ? " bold" : " plain");
}

class VerdictIndicatorTest : public MainWindowTest {
protected:
    static Look LookOf(const platform::TLabel& word) {
        return {word.Font().Color(), word.Font().Style().Contains(platform::fsBold)};
    }
    void Tick() { form->Timer1Timer(form->Timer1); }
    // Ticks until the timer stops, at most `limit` times; gives the count.
    int TickToTheEnd(int limit = 20) {
        int ticks = 0;
        while (form->Timer1->Enabled() && ticks < limit) {
            Tick();
            ++ticks;
        }
        return ticks;
    }
};

TEST_F(VerdictIndicatorTest, FiveLitPhasesOverNineTicksThenTheWordStaysLit) {
    Judge("ｱｲｶ", "ｱｲｷ");
    const Look lit{clRed, true};
    const Look dark{clWhite, false};
    const std::vector<std::pair<Look, int>> expected{{lit, 1},  {dark, 1}, {lit, 2},  {dark, 2}, {lit, 3},
                                                     {dark, 3}, {lit, 4},  {dark, 4}, {lit, 5}};
    for (std::size_t tick = 0; tick < expected.size(); ++tick) {
        ASSERT_TRUE(form->Timer1->Enabled()) << "before tick " << tick + 1;
        Tick();
        EXPECT_EQ(LookOf(*form->LabelAns), expected[tick].first) << "tick " << tick + 1;
        EXPECT_EQ(ui::BlinkCount, expected[tick].second) << "tick " << tick + 1;
        EXPECT_EQ(LookOf(*form->LabelAns2), dark) << "the other word is not touched";
    }
    EXPECT_FALSE(form->Timer1->Enabled()) << "the fifth lit phase stops it";
}

TEST_F(VerdictIndicatorTest, NotSimilarBlinksBlueAndTheWordGrowsWhenBold) {
    Judge("ｱｲ", "ｱｶ");
    const int plainWidth = form->LabelAns2->Width();
    Tick();
    EXPECT_EQ(LookOf(*form->LabelAns2), (Look{clBlue, true}));
    EXPECT_GE(form->LabelAns2->Width(), plainWidth);
    EXPECT_EQ(TickToTheEnd(), 8);
    EXPECT_EQ(LookOf(*form->LabelAns2), (Look{clBlue, true}));
    EXPECT_EQ(LookOf(*form->LabelAns), (Look{clWhite, false}));
}

TEST_F(VerdictIndicatorTest, TheRealTimerDrivesItToTheEnd) {
    form->Timer1->SetInterval(5);
    Judge("ｱｲｶ", "ｱｲｷ");
    QTRY_VERIFY_WITH_TIMEOUT(!form->Timer1->Enabled(), 5000);
    EXPECT_EQ(ui::BlinkCount, 5);
    EXPECT_EQ(LookOf(*form->LabelAns), (Look{clRed, true}));
}

TEST_F(VerdictIndicatorTest, ItsTicksComeEvery400Milliseconds) {
    EXPECT_EQ(form->Timer1->Interval(), 400);
}

TEST_F(VerdictIndicatorTest, ASecondJudgementRecoloursAndCountsAfreshWithoutRestartingTheRhythm) {
    Judge("ｱｲｶ", "ｱｲｷ");
    Tick();
    Tick();
    Tick();
    ASSERT_EQ(ui::BlinkCount, 2);
    QTest::qWait(150);
    Judge("ｱｲ", "ｱｶ");
    EXPECT_LE(form->Timer1->Timer()->remainingTime(), 300) << "the tick rhythm goes on";
    EXPECT_EQ(LookOf(*form->LabelAns), (Look{clWhite, false})) << "the first word goes out at once";
    EXPECT_EQ(ui::BlinkCount, 0);
    Tick();
    EXPECT_EQ(LookOf(*form->LabelAns2), (Look{clBlue, true})) << "the next tick lights the new word";
    EXPECT_EQ(TickToTheEnd(), 8) << "five lit phases of its own";
}

TEST_F(VerdictIndicatorTest, TheSameVerdictAgainShowsFiveFullLitPhasesAgain) {
    Judge("ｱｲｶ", "ｱｲｷ");
    Tick();
    Judge("ｱｲｶ", "ｱｲｷ");
    EXPECT_EQ(LookOf(*form->LabelAns), (Look{clWhite, false}));
    EXPECT_EQ(TickToTheEnd(), 9);
    EXPECT_EQ(ui::BlinkCount, 5);
}

TEST_F(VerdictIndicatorTest, ARejectionDuringBlinkingLeavesItBlinkingWithThePreviousWord) {
    Judge("ｱｲｶ", "ｱｲｷ");
    Tick();
    Tick();
    Tick();
    testing_support::ModalBoxWatcher watcher;
    Judge("", "");
    ASSERT_EQ(watcher.Boxes().size(), 1u);
    EXPECT_EQ(LookOf(*form->LabelAns), (Look{clWhite, false}));
    EXPECT_TRUE(form->Timer1->Enabled());
    EXPECT_EQ(ui::BlinkCount, 2);
    Tick();
    EXPECT_EQ(LookOf(*form->LabelAns), (Look{clRed, true})) << "lit again, counting on";
    EXPECT_EQ(ui::BlinkCount, 3);
    EXPECT_EQ(TickToTheEnd(), 4);
}

TEST_F(VerdictIndicatorTest, ARejectionAfterItStoppedLeavesBothWordsWhite) {
    Judge("ｱｲｶ", "ｱｲｷ");
    TickToTheEnd();
    testing_support::ModalBoxWatcher watcher;
    Judge("ABC", "ｱｲｳ");
    EXPECT_EQ(LookOf(*form->LabelAns), (Look{clWhite, false}));
    EXPECT_FALSE(form->Timer1->Enabled());
}

TEST_F(VerdictIndicatorTest, ResetStopsItAtOnceAndNoLaterTickComes) {
    form->Timer1->SetInterval(5);
    Judge("ｱｲｶ", "ｱｲｷ");
    QTRY_VERIFY(ui::BlinkCount >= 1);
    form->Button3->Click();
    QTest::qWait(50);
    EXPECT_EQ(LookOf(*form->LabelAns), (Look{clWhite, false}));
    EXPECT_FALSE(form->Timer1->Enabled());
}

TEST_F(VerdictIndicatorTest, TicksGoOnBehindTheInputErrorBox) {
    form->Timer1->SetInterval(5);
    Judge("ｱｲｶ", "ｱｲｷ");
    testing_support::ModalBoxWatcher watcher({}, [] { QTest::qWait(200); });
    Judge("", "ｱ");
    EXPECT_FALSE(form->Timer1->Enabled()) << "it ran to its end while the box was open";
    EXPECT_EQ(LookOf(*form->LabelAns), (Look{clRed, true}));
}

}  // namespace
}  // namespace ui_test
