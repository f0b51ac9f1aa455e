// The main window's judgement, reset, keyboard and menu, on real widgets.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/colors.h"
#include "platform/help_viewer.h"
#include "tests/support/differing_pixels.h"
#include "tests/support/modal_box_watcher.h"
#include "tests/support/row_name.h"
#include "tests/ui/main_window_fixture.h"

namespace ui_test {
namespace {

using ::testing::ElementsAre;
using testing_support::ModalBoxWatcher;

TEST_F(MainWindowTest, StartsEmptyWithWhiteWordsAndTheFocusInTheFirstField) {
    EXPECT_TRUE(form->Edit1->Focused());
    EXPECT_EQ(Figures(), (std::vector<std::string>{"", "", ""}));
    for (const platform::TLabel* word : {form->LabelAns, form->LabelAns2}) {
        EXPECT_EQ(word->Font().Color(), platform::clWhite) << word->Name();
        EXPECT_TRUE(word->Font().Style().Empty());
    }
    EXPECT_FALSE(form->Timer1->Enabled());
}

TEST_F(MainWindowTest, NameEnterNameEnterEnterJudgesFromTheKeyboard) {
    form->Edit1->SetFocus();
    Type("ｱｲｶ");
    Press(Qt::Key_Return);
    EXPECT_TRUE(form->Edit2->Focused());
    EXPECT_EQ(form->Edit1->Text(), "ｱｲｶ") << "Enter goes into neither field";
    Type("ｱｲｷ");
    Press(Qt::Key_Return);
    EXPECT_TRUE(form->Button1->Focused());
    EXPECT_EQ(form->Edit2->Text(), "ｱｲｷ");
    Press(Qt::Key_Return);
    EXPECT_EQ(Figures(), (std::vector<std::string>{"20", "25", "45"}));
    EXPECT_EQ(ui::Mark1, K("ｱｲｶ"));
    EXPECT_EQ(ui::Mark2, K("ｱｲｷ"));
    EXPECT_EQ(ui::ValueN, 20);
    EXPECT_EQ(ui::ValueT, 25);
    EXPECT_EQ(ui::ValueTPlusN, 45);
    EXPECT_TRUE(ui::IsSimilar);
    EXPECT_EQ(ui::BlinkCount, 0);
    EXPECT_TRUE(form->Timer1->Enabled());
    EXPECT_EQ(form->LabelAns->Font().Color(), platform::clWhite) << "lit only at the first tick";
    EXPECT_TRUE(form->Button1->Focused()) << "a judgement does not move the focus";
}

TEST_F(MainWindowTest, AClickOnTheJudgeButtonJudgesToo) {
    form->Edit1->SetText("ｱｲ");
    form->Edit2->SetText("ｱｶ");
    QTest::mouseClick(form->Button1->Widget(), Qt::LeftButton);
    EXPECT_EQ(Figures(), (std::vector<std::string>{"30", "25", "55"}));
    EXPECT_FALSE(ui::IsSimilar);
}

TEST_F(MainWindowTest, LowerCaseLettersStayInTheFieldAndAreJudgedAsCapitals) {
    const ModalBoxWatcher watcher;  // there is no Latin table here
    Judge("abcde", "ABCDE");
    EXPECT_EQ(form->Edit1->Text(), "abcde");
    EXPECT_EQ(ui::Mark1, "ABCDE");
}

TEST_F(MainWindowTest, TheSwapRuleNeedsNoTableAndNegativeFiguresKeepTheirSign) {
    std::filesystem::remove("kesvoaiu.dat");
    Judge("ｱｲｳｴｵ", "ｲｱｳｴｵ");
    EXPECT_EQ(Figures(), (std::vector<std::string>{"0", "38", "38"}));
}

TEST_F(MainWindowTest, NamesOfCodePageCharactersAreJudgedDoubleByteOnesIncluded) {
    const ModalBoxWatcher watcher;
    Judge("ｱ亜", "ｱ亜");
    EXPECT_EQ(ui::Mark1, K("ｱ亜"));
    for (const auto& box : watcher.Boxes()) EXPECT_NE(box.caption, "入力エラー") << box.text;
    EXPECT_EQ(Figures()[0], "20") << "N of three units: the engine cuts 亜 byte by byte";
}

struct Rejection {
    const char* name;
    QString first;
    QString second;
    std::string message;
};

void PrintTo(const Rejection& row, std::ostream* os) { *os << row.name << ": " << row.message; }

class RejectionTest : public MainWindowTest, public ::testing::WithParamInterface<Rejection> {};

TEST_P(RejectionTest, ShowsTheInputErrorBoxAndPutsTheFocusInTheFirstField) {
    Judge("ｱｲｶ", "ｱｲｷ");
    form->Edit1->SetText(GetParam().first.toStdString());
    form->Edit2->SetText(GetParam().second.toStdString());
    form->Button1->SetFocus();
    ModalBoxWatcher watcher({form->Window()});
    form->Button1->Click();
    ASSERT_EQ(watcher.Boxes().size(), 1u);
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->Window()));
    EXPECT_EQ(watcher.Boxes()[0].caption, "入力エラー");
    EXPECT_EQ(watcher.Boxes()[0].text, GetParam().message);
    EXPECT_EQ(watcher.Boxes()[0].icon, QMessageBox::NoIcon);
    EXPECT_EQ(watcher.Boxes()[0].windowsEnabled, std::vector{false}) << "application-modal";
    EXPECT_TRUE(form->Edit1->Focused());
    EXPECT_EQ(SelectedText(*form->Edit1), GetParam().first) << "with its whole text selected";
    EXPECT_EQ(Figures(), (std::vector<std::string>{"20", "25", "45"})) << "the last judgement stays";
    EXPECT_EQ(ui::ValueTPlusN, 45);
    EXPECT_EQ(form->LabelAns->Font().Color(), platform::clWhite);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, RejectionTest,
    ::testing::Values(Rejection{"SecondEmpty", "ｱｲｳ", "", "２つの商標を入力してください"},
                      Rejection{"TooLong", "ABCDEFGHIJK", "ABCDEFGHIJK", "入力文字は10文字までです"},
                      Rejection{"VoicedTooLong", "ｶﾞｷﾞｸﾞｹﾞｺﾞｻﾞ", "ｱｲｳｴｵｶ", "入力文字は10文字までです"},
                      Rejection{"MixedScripts", "ABC", "ｱｲｳ",
                                "入力が不正です。ｱﾙﾌｧﾍﾞｯﾄ又はｶﾀｶﾅを半角で入力してください！"},
                      Rejection{"FullWidth", "ＡＢ", "ＣＤ",
                                "入力が不正です。ｱﾙﾌｧﾍﾞｯﾄ又はｶﾀｶﾅを半角で入力してください！"},
                      Rejection{"UnequalLength", "ｷｬｸ", "ｷﾔｸ", "０を入れて文字の長さを揃えてください！"},
                      // Pasted characters that code page 932 has not: judged as
                      // their stand-ins, the two names would be one.
                      Rejection{"EmojiInBoth", "ｱ😀", "ｱ😁",
                                "入力が不正です。ｱﾙﾌｧﾍﾞｯﾄ又はｶﾀｶﾅを半角で入力してください！"},
                      Rejection{"HangulInTheSecond", "AB", "A가",
                                "入力が不正です。ｱﾙﾌｧﾍﾞｯﾄ又はｶﾀｶﾅを半角で入力してください！"},
                      Rejection{"AccentInTheFirst", "Aé", "AB",
                                "入力が不正です。ｱﾙﾌｧﾍﾞｯﾄ又はｶﾀｶﾅを半角で入力してください！"},
                      // U+FEFF has no code page 932 form; vorud refuses it too.
                      Rejection{"ByteOrderMarkBeforeTheFirst", QString(QChar(0xFEFF)) + QString("ｱｲｳ"), "ｱｲｳ",
                                "入力が不正です。ｱﾙﾌｧﾍﾞｯﾄ又はｶﾀｶﾅを半角で入力してください！"}),
    [](const ::testing::TestParamInfo<Rejection>& row) { return std::string(row.param.name); });

// The input-error box holds the window without drawing it again: the fields
// stay white, the menu and the captions black, the verdict words flat.
TEST_F(MainWindowTest, TheWindowBehindTheInputErrorBoxKeepsItsLook) {
    form->Edit1->SetText("ｱｲｳ");
    ui::Form2->Show();  // the main window inactive, as it is behind the box
    ASSERT_TRUE(QTest::qWaitForWindowActive(ui::Form2->Window()));
    const QImage before = form->Window()->grab().toImage();
    QImage during;
    ModalBoxWatcher watcher({form->Window()}, [&] { during = form->Window()->grab().toImage(); });
    form->Button1->Click();
    ASSERT_EQ(watcher.Boxes().size(), 1u);
    EXPECT_EQ(watcher.Boxes()[0].caption, "入力エラー");
    EXPECT_EQ(testing_support::DifferingPixels(before, during), 0);
}

// Whatever a user types or pastes ends in a message or a judgement.
class OddInputTest : public MainWindowTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(OddInputTest, EndsInAMessageOrAJudgement) {
    form->Edit1->SetText(GetParam());
    form->Edit2->SetText(GetParam());
    ModalBoxWatcher watcher;
    form->Button1->Click();
    const bool judged = !form->LabelN->Caption().empty();
    const bool refused = watcher.Boxes().size() == 1u && watcher.Boxes()[0].caption == "入力エラー";
    EXPECT_NE(judged, refused) << "judged (a table error may follow) or refused, never both or neither";
    EXPECT_EQ(form->Edit1->Text(), GetParam()) << "the field keeps what was put in";
}

INSTANTIATE_TEST_SUITE_P(Texts, OddInputTest,
                         ::testing::Values(QString(10000, QChar(u'ｱ')).toStdString(),
                                           std::string(10000, 'A'), std::string("😀😀"), std::string("ｱ\tｲ"),
                                           std::string("A\x01"), QString(QChar(0xFFFD)).toStdString(),
                                           std::string("ﾞﾞ"), std::string(" "), std::string("ｧｨｩｪｫ"),
                                           std::string("0000")),
                         [](const auto& row) { return testing_support::RowName(row.param); });

TEST_F(MainWindowTest, AMissingTableShowsTheErrorAndEmptiesTAndTPlusN) {
    Judge("ｱｲｶ", "ｱｲｷ");
    form->Timer1->SetEnabled(false);
    ModalBoxWatcher watcher({form->Window()});
    Judge("abcde", "abcdf");
    ASSERT_EQ(watcher.Boxes().size(), 1u);
    EXPECT_EQ(watcher.Boxes()[0].caption, "Ruruz Ezuzoredu");
    EXPECT_EQ(watcher.Boxes()[0].text, "ﾌｧｲﾙ kesvoabc.dat は開けません.");
    EXPECT_EQ(watcher.Boxes()[0].icon, QMessageBox::Critical);
    EXPECT_EQ(Figures(), (std::vector<std::string>{"-40", "", ""}))
        << "the new N, and no figures of the previous pair beside it";
    EXPECT_EQ(form->LabelAns->Font().Color(), platform::clWhite);
    EXPECT_FALSE(form->Timer1->Enabled()) << "the indicator is not started";
    EXPECT_TRUE(ui::IsSimilar) << "the previous verdict is kept";
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->Window()));
    EXPECT_TRUE(form->Button1->Focused()) << "the focus stays where it was";
    Judge("ｱｲ", "ｱｶ");
    EXPECT_EQ(Figures(), (std::vector<std::string>{"30", "25", "55"})) << "the next judgement runs normally";
}

TEST_F(MainWindowTest, ABrokenTableEntryIsShownWithItsText) {
    directory.WriteFile("kesvoaiu.dat", testing_support::TableFile().Set(0, "..").Set(1, K("ｲ")).Text());
    ModalBoxWatcher watcher;
    Judge("ｱ", "ｲ");
    ASSERT_EQ(watcher.Boxes().size(), 1u);
    EXPECT_EQ(watcher.Boxes()[0].text, "'ｲ' は整数ではありません.");
    EXPECT_EQ(Figures(), (std::vector<std::string>{"40", "", ""}));
}

TEST_F(MainWindowTest, ResetEmptiesFiguresAndFieldsAndReturnsToTheFirstField) {
    Judge("ｱｲｶ", "ｱｲｷ");
    form->Timer1Timer(form->Timer1);
    QTest::mouseClick(form->Button3->Widget(), Qt::LeftButton);
    EXPECT_FALSE(form->Timer1->Enabled());
    EXPECT_EQ(Figures(), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(form->LabelAns->Font().Color(), platform::clWhite);
    EXPECT_TRUE(form->LabelAns->Font().Style().Empty());
    EXPECT_EQ(form->Edit1->Text(), "");
    EXPECT_EQ(form->Edit2->Text(), "");
    EXPECT_TRUE(form->Edit1->Focused());
    EXPECT_EQ(ui::ValueTPlusN, 45) << "the judgement state is kept";
    EXPECT_EQ(ui::BlinkCount, 1);
}

struct Navigation {
    const char* name;
    const char* from;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* to;
};

void PrintTo(const Navigation& row, std::ostream* os) { *os << row.name << ": " << row.from << " to " << row.to; }

class NavigationTest : public MainWindowTest, public ::testing::WithParamInterface<Navigation> {
protected:
    platform::TWinControl* Control(const std::string& name) const {
        if (name == "Edit1") return form->Edit1;
        if (name == "Edit2") return form->Edit2;
        if (name == "Button3") return form->Button3;
        return form->Button1;
    }
};

TEST_P(NavigationTest, ArrowKeysMoveBetweenTheFieldsAndTheJudgeButton) {
    Control(GetParam().from)->SetFocus();
    Press(GetParam().key, GetParam().modifiers);
    EXPECT_TRUE(Control(GetParam().to)->Focused());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, NavigationTest,
    ::testing::Values(Navigation{"DownInFirst", "Edit1", Qt::Key_Down, Qt::NoModifier, "Edit2"},
                      Navigation{"ShiftDownInFirst", "Edit1", Qt::Key_Down, Qt::ShiftModifier, "Edit2"},
                      Navigation{"UpInFirstStays", "Edit1", Qt::Key_Up, Qt::NoModifier, "Edit1"},
                      Navigation{"DownInSecond", "Edit2", Qt::Key_Down, Qt::NoModifier, "Button1"},
                      Navigation{"UpInSecond", "Edit2", Qt::Key_Up, Qt::NoModifier, "Edit1"},
                      Navigation{"UpOnJudge", "Button1", Qt::Key_Up, Qt::NoModifier, "Edit2"},
                      Navigation{"DownOnJudgeLeftToThePlatform", "Button1", Qt::Key_Down, Qt::NoModifier,
                                 "Button3"}),
    [](const ::testing::TestParamInfo<Navigation>& row) { return std::string(row.param.name); });

TEST_F(MainWindowTest, TabGoesFieldFieldJudgeResetExitAndRound) {
    form->Edit1->SetFocus();
    const std::vector<platform::TWinControl*> order{form->Edit2, form->Button1, form->Button3, form->Button2,
                                                    form->Edit1};
    for (platform::TWinControl* next : order) {
        Press(Qt::Key_Tab);
        EXPECT_TRUE(next->Focused()) << next->Name();
    }
}

TEST_F(MainWindowTest, HelpContentsNamesTheHelpFileEachTime) {
    form->Tutorial1->Click();
    form->Tutorial1->Click();
    EXPECT_EQ(application.HelpFileName(), "Rovazoreve.HLP");
    EXPECT_EQ(helpCalls.size(), 2u);
    for (const auto& call : helpCalls) {
        EXPECT_EQ(call, (testing_support::HelpCall{form, "Rovazoreve.HLP", platform::HELP_CONTENTS, 0}));
    }
}

TEST_F(MainWindowTest, VersionInformationShowsOneAboutBoxAndTheWindowGoesOn) {
    form->KVorudT1->Click();
    form->KVorudT1->Click();
    EXPECT_TRUE(ui::Form2->Visible());
    form->BringToFront();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->Window()));
    Judge("ｱｲ", "ｱｶ");
    EXPECT_EQ(Figures(), (std::vector<std::string>{"30", "25", "55"}));
}

}  // namespace
}  // namespace ui_test
