// The platform's components on real widgets: keys, fields, buttons and timers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <ostream>
#include <string>

#include "platform/application.h"
#include "tests/platform/test_forms.h"

namespace platform_test {
namespace {

using ::testing::ElementsAre;

// The tests send key, mouse and input-method events to the widgets behind a form's components,
// then compare what the form's handlers wrote to CallLog and what the fields hold. The form's
// replaceTyped, replacement and cancelKeyDown settings make its key handlers change or cancel what
// was typed. The window must be active before events are sent, and the log is emptied once the
// form is up, so a test sees only the entries it caused itself.
class ComponentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        CallLog().clear();
        application.CreateForm(form);
        form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form->Window()));
        // The second clearing drops what creating and showing the form has logged; the first drops
        // what earlier tests left.
        CallLog().clear();
    }

    // The cast is unchecked and relies on a TEdit's widget being a QLineEdit.
    QLineEdit& Line(const TEdit& edit) { return *static_cast<QLineEdit*>(edit.Widget()); }

    TApplication application;
    TTestForm* form = nullptr;
};

TEST_F(ComponentsTest, KeyDownGetsTheVirtualKeyAndModifiersBeforeTheCharacter) {
    // Clicking with a modifier presses Shift itself first, which gives the entry for 16. The Down
    // key, 40, has no character and so no KeyPress.
    QTest::keyClick(form->Edit1->Widget(), Qt::Key_Down, Qt::ShiftModifier);
    // The key is 65 with or without Shift, while the character that follows is 97, a small a.
    QTest::keyClick(form->Edit1->Widget(), Qt::Key_A);
    EXPECT_THAT(CallLog(), ElementsAre("KeyDown Edit1 16 shift", "KeyDown Edit1 40 shift", "KeyDown Edit1 65",
                                       "KeyPress Edit1 97"));
    EXPECT_EQ(form->Edit1->Text(), "a");
}

TEST_F(ComponentsTest, ACharacterSetToZeroIsCancelled) {
    form->replaceTyped = '\r';
    QTest::keyClick(form->Edit1->Widget(), Qt::Key_Return);
    EXPECT_THAT(CallLog(), ElementsAre("KeyDown Edit1 13", "KeyPress Edit1 13"));
    // Only the matching character is lost: "axb" leaves "ab" in the field.
    form->replaceTyped = 'x';
    QTest::keyClicks(form->Edit1->Widget(), "axb");
    EXPECT_EQ(form->Edit1->Text(), "ab");
}

TEST_F(ComponentsTest, ACharacterCanBeReplaced) {
    form->replaceTyped = 'a';
    form->replacement = 'B';
    QTest::keyClicks(form->Edit1->Widget(), "ca");
    EXPECT_EQ(form->Edit1->Text(), "cB");
}

TEST_F(ComponentsTest, ACancelledKeyDownGoesNoFurther) {
    form->cancelKeyDown = 'A';
    QTest::keyClick(form->Edit1->Widget(), Qt::Key_A);
    // There is no KeyPress entry: cancelling the key also stops the character that would have
    // followed.
    EXPECT_THAT(CallLog(), ElementsAre("KeyDown Edit1 65"));
    EXPECT_EQ(form->Edit1->Text(), "");
}

TEST_F(ComponentsTest, HalfWidthKanaArriveAsOneByteAndOtherTextUnfiltered) {
    // ｱ is the single byte 0xB1 in Shift-JIS, which is the 177 in the log. あ takes two bytes
    // there, so it reaches the field without a KeyPress.
    QTest::sendKeyEvent(QTest::Click, form->Edit1->Widget(), Qt::Key_unknown, QString("ｱ"), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Click, form->Edit1->Widget(), Qt::Key_unknown, QString("あ"), Qt::NoModifier);
    EXPECT_THAT(CallLog(), ElementsAre("KeyPress Edit1 177"));
    // Text from an input method arrives as one commit and not as keys; even a character outside
    // the basic plane must come through whole.
    QInputMethodEvent composed;
    composed.setCommitString("ｶﾞ😀");
    QCoreApplication::sendEvent(form->Edit1->Widget(), &composed);
    EXPECT_EQ(form->Edit1->Text(), "ｱあｶﾞ😀");
}

struct SetTextRow {
    const char* name;
    std::string text;
};

void PrintTo(const SetTextRow& row, std::ostream* os) { *os << row.name; }

// The parameter interface is added to the existing fixture, so these rows get the same active form
// as the other tests.
class SetTextTest : public ComponentsTest, public ::testing::WithParamInterface<SetTextRow> {};

// Whatever the program puts into a field is what the field then holds, and
// what a judgement of it reads.
TEST_P(SetTextTest, TheFieldHoldsTheTextAsGiven) {
    form->Edit1->SetText(GetParam().text);
    EXPECT_EQ(form->Edit1->Text(), GetParam().text);
}

// A UTF-8 decoder may take a leading EF BB BF for a signature and drop it, so the rows place the
// mark at the start, twice, inside and at the end.
INSTANTIATE_TEST_SUITE_P(
    Texts, SetTextTest,
    ::testing::Values(SetTextRow{"LeadingByteOrderMark", "\xEF\xBB\xBFｱｲ"},
                      SetTextRow{"TwoLeadingByteOrderMarks", "\xEF\xBB\xBF\xEF\xBB\xBF"},
                      SetTextRow{"ByteOrderMarkInside", "ｱ\xEF\xBB\xBFｲ"},
                      SetTextRow{"ByteOrderMarkAtTheEnd", "AB\xEF\xBB\xBF"}),
    [](const ::testing::TestParamInfo<SetTextRow>& row) { return std::string(row.param.name); });

TEST_F(ComponentsTest, EnteringAFieldOtherThanByMouseSelectsItsText) {
    form->Edit1->SetText("ABC");
    form->Edit2->SetText("XYZ");
    // The focus is moved away first, so that the next call really enters Edit1 and does not find
    // it focused already.
    form->Button1->SetFocus();
    form->Edit1->SetFocus();
    EXPECT_EQ(Line(*form->Edit1).selectedText(), "ABC");
    QTest::keyClick(form->Edit1->Widget(), Qt::Key_Tab);
    EXPECT_TRUE(form->Edit2->Focused());
    EXPECT_EQ(Line(*form->Edit2).selectedText(), "") << "Edit2 has AutoSelect off";
    // Again the focus leaves the fields, so that the click is what brings it into Edit1.
    form->Button1->SetFocus();
    QTest::mouseClick(form->Edit1->Widget(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(form->Edit1->Focused());
    EXPECT_EQ(Line(*form->Edit1).selectedText(), "") << "a click places the caret";
}

TEST_F(ComponentsTest, AFocusedButtonIsPressedBySpaceAndEnter) {
    form->Button1->SetFocus();
    QTest::keyClick(form->Button1->Widget(), Qt::Key_Space);
    QTest::keyClick(form->Button1->Widget(), Qt::Key_Return);
    // One click comes from Space and one from Enter.
    EXPECT_EQ(std::count(CallLog().begin(), CallLog().end(), "ButtonClick"), 2);
    EXPECT_THAT(CallLog(), ::testing::Contains("KeyDown Button1 13"));
}

TEST_F(ComponentsTest, TheTimerFirstTicksOneIntervalAfterEnabling) {
    form->Timer1->SetEnabled(true);
    // A timer that ticked on being enabled would show up here, long before its interval is over.
    QCoreApplication::processEvents();
    EXPECT_THAT(CallLog(), ::testing::IsEmpty());
    QTRY_COMPARE(std::count(CallLog().begin(), CallLog().end(), "TimerTick"), 1);
    form->Timer1->SetEnabled(false);
    // Three intervals give a timer that was still running ample time to add a second tick.
    QTest::qWait(3 * form->Timer1->Interval());
    EXPECT_EQ(std::count(CallLog().begin(), CallLog().end(), "TimerTick"), 1) << "disabled, it stops at once";
}

TEST_F(ComponentsTest, EnablingARunningTimerKeepsItsRhythm) {
    form->Timer1->SetInterval(1000);
    form->Timer1->SetEnabled(true);
    QTest::qWait(300);
    form->Timer1->SetEnabled(true);
    // After 300 of 1000 ms about 700 remain, and 750 leaves some room for rounding. A timer
    // started afresh would have nearly 1000 left and fail.
    EXPECT_LE(form->Timer1->Timer()->remainingTime(), 750);
    EXPECT_TRUE(form->Timer1->Enabled());
    form->Timer1->SetEnabled(false);
    EXPECT_FALSE(form->Timer1->Timer()->isActive());
}

}  // namespace
}  // namespace platform_test
