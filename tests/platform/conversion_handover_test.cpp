// An input-method conversion still open when the user clicks elsewhere lands
// once, in the field it was typed into, whichever way the input method
// commits it; driven with the events an input method sends.

#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>

#include "platform/application.h"
#include "tests/platform/test_forms.h"

namespace platform_test {
namespace {

const QString kConverted = QString::fromUtf8("ｶﾞｯｷｰ");

class ConversionHandoverTest : public ::testing::Test {
protected:
    void SetUp() override {
        application.CreateForm(form);
        form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form->Window()));
        form->Edit1->SetFocus();
    }

    // What the input method sends to the control that has the focus.
    static void Preedit(const QString& text) {
        QInputMethodEvent event(text, {});
        QCoreApplication::sendEvent(QApplication::focusWidget(), &event);
    }
    // What the input method sends first to a field that has just taken the
    // focus: no text at all.
    static void Greet() {
        QInputMethodEvent event;
        QCoreApplication::sendEvent(QApplication::focusWidget(), &event);
    }
    static void Commit(const QString& text) {
        QInputMethodEvent event;
        event.setCommitString(text);
        QCoreApplication::sendEvent(QApplication::focusWidget(), &event);
    }
    static void Click(const TControl& control) { QTest::mouseClick(control.Widget(), Qt::LeftButton); }

    static QString TextOf(const TEdit& edit) { return static_cast<QLineEdit*>(edit.Widget())->text(); }

    TApplication application;
    TTestForm* form = nullptr;
};

TEST_F(ConversionHandoverTest, AnOpenConversionStaysInItsFieldWhenTheInputMethodRepeatsItInTheNext) {
    Preedit(kConverted);
    Click(*form->Edit2);
    ASSERT_TRUE(form->Edit2->Focused());
    Commit(kConverted);  // the input method's own commit, arriving late
    EXPECT_EQ(TextOf(*form->Edit1), kConverted);
    EXPECT_EQ(TextOf(*form->Edit2), "");
}

TEST_F(ConversionHandoverTest, ACommitAsTheFocusLeavesLandsOnceToo) {
    Preedit(kConverted);
    Commit(kConverted);  // committed into the field being left
    Click(*form->Edit2);
    Commit(kConverted);  // and once more into the new one
    EXPECT_EQ(TextOf(*form->Edit1), kConverted);
    EXPECT_EQ(TextOf(*form->Edit2), "");
}

// As a live input method does it: the conversion is committed into the
// field being left, then the next field is greeted with an empty event and
// only then gets the same text again.
TEST_F(ConversionHandoverTest, TheRepetitionAfterAnEmptyEventIsDroppedAndTheNextFieldKeepsItsText) {
    form->Edit2->SetText("ｶｸ");
    Preedit(kConverted);
    Commit(kConverted);
    Click(*form->Edit2);
    Greet();
    Commit(kConverted);
    EXPECT_EQ(TextOf(*form->Edit1), kConverted);
    EXPECT_EQ(TextOf(*form->Edit2), "ｶｸ");
}

// A reset empties the fields and puts the focus back into the first one,
// where the input method's repetition then arrives.
TEST_F(ConversionHandoverTest, TheRepetitionIsDroppedWhenTheFocusComesBackToTheFieldThatKeptIt) {
    form->onButtonClick = [this] {
        form->Edit1->SetText("");
        form->Edit1->SetFocus();
    };
    Preedit(kConverted);
    Click(*form->Button1);
    ASSERT_TRUE(form->Edit1->Focused());
    Greet();
    Commit(kConverted);
    EXPECT_EQ(TextOf(*form->Edit1), "");
}

TEST_F(ConversionHandoverTest, AConversionTypedAgainInTheFieldThatKeptTheTextLandsThere) {
    Preedit(kConverted);
    Click(*form->Button1);
    Click(*form->Edit1);
    Greet();
    Preedit(kConverted);
    Commit(kConverted);
    EXPECT_EQ(TextOf(*form->Edit1), kConverted + kConverted);
}

TEST_F(ConversionHandoverTest, AnOpenConversionIsKeptWhenTheInputMethodDropsIt) {
    form->Edit1->SetText("A");
    Preedit(kConverted);
    Click(*form->Edit2);
    EXPECT_EQ(TextOf(*form->Edit1), "A" + kConverted);
    EXPECT_EQ(TextOf(*form->Edit2), "");
}

TEST_F(ConversionHandoverTest, ClickingAButtonKeepsTheOpenConversionInItsField) {
    Preedit(kConverted);
    Click(*form->Button1);
    EXPECT_EQ(TextOf(*form->Edit1), kConverted);
}

TEST_F(ConversionHandoverTest, OnlyTheOneRepetitionIsDropped) {
    Preedit(kConverted);
    Click(*form->Edit2);
    Commit(kConverted);
    Commit(kConverted);  // typed again on purpose, without a conversion
    EXPECT_EQ(TextOf(*form->Edit2), kConverted);
}

TEST_F(ConversionHandoverTest, ANewConversionInTheNextFieldLandsThere) {
    Preedit(kConverted);
    Click(*form->Edit2);
    Preedit(kConverted);
    Commit(kConverted);
    EXPECT_EQ(TextOf(*form->Edit1), kConverted);
    EXPECT_EQ(TextOf(*form->Edit2), kConverted);
}

TEST_F(ConversionHandoverTest, AnotherTextInTheNextFieldLandsThere) {
    Preedit(kConverted);
    Click(*form->Edit2);
    Commit("ｱｲ");
    EXPECT_EQ(TextOf(*form->Edit2), "ｱｲ");
}

TEST_F(ConversionHandoverTest, AConversionClosedBeforeTypingMovesOnHandsNothingOver) {
    Preedit(kConverted);
    Commit(kConverted);             // Enter, which the input method keeps
    QTest::keyClick(form->Edit1->Widget(), Qt::Key_Tab);  // then a key of the program's own
    ASSERT_TRUE(form->Edit2->Focused());
    Commit(kConverted);
    EXPECT_EQ(TextOf(*form->Edit1), kConverted);
    EXPECT_EQ(TextOf(*form->Edit2), kConverted);
}

TEST_F(ConversionHandoverTest, TheConversionStaysOpenWhileTheWindowIsInactive) {
    Preedit(kConverted);
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(form->Edit1->Widget(), &away);
    EXPECT_EQ(TextOf(*form->Edit1), "") << "still a conversion, not text";
    Commit(kConverted);
    EXPECT_EQ(TextOf(*form->Edit1), kConverted);
}

}  // namespace
}  // namespace platform_test
