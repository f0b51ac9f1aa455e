// The screening window's matter, driven headless: a hit reviewed by its key
// and noted, the matter reopened with the review there, a watch run showing
// only what is new, a second window kept off the matter, and its report.
#include "screen_window/screening_window.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QCheckBox>
#include <QSettings>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "screen_window/matter_pane.h"
#include "screen_window/results_filter.h"
#include "screen_window/review_note.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/shipped_tables.h"
#include "tests/support/typed_keys.h"

namespace {

using screen_window::ScreeningWindow;

QString Ja(const char* text) { return QString::fromUtf8(text); }

// December's register, and January's: R1 withdrawn, R10 filed.
const std::string kDecember = "R1\tｶﾞｯｷｰ\nR2\tｶﾞｯｷ\nR8\tﾀｯｷｰ\nR9\tSONY\n";
const std::string kJanuary = "R2\tｶﾞｯｷ\nR8\tﾀｯｷｰ\nR9\tSONY\nR10\tｶﾞｯｷｰ\n";

class MatterWindowTest : public testing::Test {
protected:
    void SetUp() override {
        static const QTemporaryDir settings;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
        QSettings().clear();
        window = NewWindow();
    }

    std::unique_ptr<ScreeningWindow> NewWindow() {
        auto made = std::make_unique<ScreeningWindow>(testing_support::ShippedTables());
        made->show();
        made->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(made.get()));
        return made;
    }

    QString Written(const std::string& name, const std::string& bytes) {
        scratch.WriteFile(name, bytes);
        return QString::fromStdString((scratch.Path() / name).string());
    }

    void WaitForTheEnd(ScreeningWindow& on) {
        for (int i = 0; i < 6000 && on.Screening(); ++i) QTest::qWait(10);
        QTest::qWait(20);
        ASSERT_FALSE(on.Screening());
    }

    // Screens ｶﾞｯｷｰ against the register named and saves the matter.
    void ScreenIntoAMatter() {
        window->CandidatesField()->setPlainText(Ja("ｶﾞｯｷｰ"));
        window->OpenRegister(Written("december.tsv", kDecember));
        QTest::mouseClick(window->ScreenButton(), Qt::LeftButton);
        WaitForTheEnd(*window);
        ASSERT_TRUE(window->SaveMatterTo(matterPath)) << window->Message()->text().toStdString();
    }

    // The table's row (as sorted and filtered) of the mark `id`; -1 for none.
    int RowOf(ScreeningWindow& on, const char* id) {
        const QAbstractItemModel* shown = on.Table()->model();
        for (int row = 0; row < shown->rowCount(); ++row) {
            if (shown->index(row, screen_window::kIdColumn).data().toString() == Ja(id)) return row;
        }
        return -1;
    }

    QString Cell(ScreeningWindow& on, const char* id, int column) {
        const int row = RowOf(on, id);
        return row < 0 ? QString() : on.Table()->model()->index(row, column).data().toString();
    }

    void Select(ScreeningWindow& on, const char* id) {
        const int row = RowOf(on, id);
        ASSERT_GE(row, 0) << id;
        on.Table()->setFocus();
        on.Table()->selectRow(row);
        on.Table()->setCurrentIndex(on.Table()->model()->index(row, 0));
    }

    testing_support::ScratchDirectory scratch;
    QString matterPath = QString::fromStdString((scratch.Path() / "case.ruzm").string());
    std::unique_ptr<ScreeningWindow> window;
};

TEST_F(MatterWindowTest, AReviewAndItsNoteAreThereWhenTheMatterIsOpenedAgain) {
    ASSERT_NO_FATAL_FAILURE(ScreenIntoAMatter());
    EXPECT_EQ(window->Model()->columnCount(), screen_window::kChangeColumn + 1);
    ASSERT_NO_FATAL_FAILURE(Select(*window, "R1"));
    QTest::keyClick(window->Table(), Qt::Key_1);
    EXPECT_EQ(Cell(*window, "R1", screen_window::kReviewColumn), Ja("要検討"));
    ASSERT_TRUE(window->Note()->Field()->isEnabled());
    testing_support::TypeInto(window->Note()->Field(), Ja("語頭音が同じ"));
    testing_support::TypeInto(window->MatterTab()->Client(), Ja("株式会社ルゾフ"));
    window.reset();  // nothing to save: all was written as it was typed

    window = NewWindow();
    ASSERT_TRUE(window->OpenMatter(matterPath)) << window->Message()->text().toStdString();
    WaitForTheEnd(*window);
    EXPECT_EQ(window->CandidatesField()->toPlainText(), Ja("ｶﾞｯｷｰ"));
    EXPECT_EQ(Cell(*window, "R1", screen_window::kReviewColumn), Ja("要検討"));
    EXPECT_EQ(Cell(*window, "R2", screen_window::kReviewColumn), Ja("未確認"));
    ASSERT_NO_FATAL_FAILURE(Select(*window, "R1"));
    EXPECT_EQ(window->Note()->Field()->toPlainText(), Ja("語頭音が同じ"));
    EXPECT_EQ(window->MatterTab()->Client()->text(), Ja("株式会社ルゾフ"));
    // Shown again on the same data, not recorded again.
    ASSERT_TRUE(window->Matter());
    EXPECT_EQ(window->Matter()->Runs().size(), 1u);
}

TEST_F(MatterWindowTest, AWatchRunShowsOnlyWhatIsNewAndKeepsTheReviews) {
    ASSERT_NO_FATAL_FAILURE(ScreenIntoAMatter());
    ASSERT_NO_FATAL_FAILURE(Select(*window, "R1"));
    QTest::keyClick(window->Table(), Qt::Key_3);
    testing_support::TypeInto(window->Note()->Field(), Ja("指定商品が異なる"));
    ASSERT_NO_FATAL_FAILURE(Select(*window, "R2"));
    QTest::keyClick(window->Table(), Qt::Key_2);

    window->OpenRegister(Written("january.tsv", kJanuary));
    QTest::mouseClick(window->ScreenButton(), Qt::LeftButton);
    WaitForTheEnd(*window);
    ASSERT_EQ(window->Matter()->Runs().size(), 2u);
    EXPECT_EQ(Cell(*window, "R10", screen_window::kChangeColumn), Ja("新規"));
    EXPECT_EQ(Cell(*window, "R2", screen_window::kReviewColumn), Ja("問題なし"));
    window->ReviewFilterBox()->setCurrentIndex(window->ReviewFilterBox()->findText(Ja("新規のみ")));
    ASSERT_EQ(window->Table()->model()->rowCount(), 1);
    EXPECT_EQ(RowOf(*window, "R10"), 0);
    ASSERT_EQ(window->MatterTab()->GoneList()->count(), 1);
    const QString gone = window->MatterTab()->GoneList()->item(0)->text();
    EXPECT_TRUE(gone.startsWith(Ja("R1 ")) && gone.contains(Ja("除外")) && gone.contains(Ja("指定商品が異なる")))
        << gone.toStdString();
    window->ReviewFilterBox()->setCurrentIndex(window->ReviewFilterBox()->findText(Ja("問題なし")));
    EXPECT_EQ(window->Table()->model()->rowCount(), 1);
    EXPECT_EQ(RowOf(*window, "R2"), 0);

    const QString page = Written("report.html", "");
    ASSERT_TRUE(window->SaveMatterReportTo(page)) << window->Message()->text().toStdString();
    std::ifstream in(page.toStdString());
    std::stringstream html;
    html << in.rdbuf();
    for (const char* shown : {"指定商品が異なる", "<td class=\"change\">新規</td>", "<td class=\"change\">消滅</td>",
                              "january.tsv"}) {
        EXPECT_NE(html.str().find(shown), std::string::npos) << shown;
    }
}

TEST_F(MatterWindowTest, ASecondWindowIsToldTheMatterIsOpenElsewhere) {
    ASSERT_NO_FATAL_FAILURE(ScreenIntoAMatter());
    std::unique_ptr<ScreeningWindow> second = NewWindow();
    EXPECT_FALSE(second->OpenMatter(matterPath));
    EXPECT_TRUE(second->Message()->text().contains(Ja("ほかのウィンドウ"))) << second->Message()->text().toStdString();
    EXPECT_FALSE(second->Matter());
}

TEST_F(MatterWindowTest, AScreenWithOtherSettingsIsRefusedWhileTheMatterIsOpen) {
    ASSERT_NO_FATAL_FAILURE(ScreenIntoAMatter());
    window->PadBox()->setChecked(!window->PadBox()->isChecked());
    QTest::mouseClick(window->ScreenButton(), Qt::LeftButton);
    EXPECT_FALSE(window->Screening());
    EXPECT_TRUE(window->Message()->text().contains(Ja("別の条件で調査しています (pad)")))
        << window->Message()->text().toStdString();
    EXPECT_EQ(window->Matter()->Runs().size(), 1u);
}

TEST_F(MatterWindowTest, AReviewNeedsAMatterAndSaysSo) {
    window->CandidatesField()->setPlainText(Ja("ｶﾞｯｷｰ"));
    window->OpenRegister(Written("december.tsv", kDecember));
    QTest::mouseClick(window->ScreenButton(), Qt::LeftButton);
    WaitForTheEnd(*window);
    EXPECT_EQ(window->Model()->columnCount(), screen_window::kResultColumns);
    ASSERT_NO_FATAL_FAILURE(Select(*window, "R1"));
    QTest::keyClick(window->Table(), Qt::Key_1);
    EXPECT_TRUE(window->Message()->text().contains(Ja("案件を保存"))) << window->Message()->text().toStdString();
    EXPECT_FALSE(window->Note()->Field()->isEnabled());
}

// The window's run keeps what vorud's does: the readings it left unjudged
// for the report, and the parts setting, set again when the matter opens.
TEST_F(MatterWindowTest, ARunKeepsTheReadingsLeftUnjudgedAndOpensWithItsPartsSetting) {
    window->PartsBox()->setChecked(false);
    ASSERT_NO_FATAL_FAILURE(ScreenIntoAMatter());
    const matter::UnjudgedReadings unjudged = window->Matter()->LastUnjudged();
    ASSERT_EQ(unjudged.listed.size(), 1u);
    EXPECT_EQ(unjudged.listed[0].id, "R9");
    EXPECT_EQ(unjudged.listed[0].reading, "SONY");
    EXPECT_EQ(unjudged.listed[0].reason, "mixed-script");
    EXPECT_TRUE(unjudged.unlisted.empty());
    window.reset();

    window = NewWindow();
    ASSERT_TRUE(window->PartsBox()->isChecked());
    ASSERT_TRUE(window->OpenMatter(matterPath)) << window->Message()->text().toStdString();
    WaitForTheEnd(*window);
    EXPECT_FALSE(window->PartsBox()->isChecked());
    EXPECT_EQ(window->Matter()->Runs().size(), 1u) << "the same data, screened alike, is not recorded again";
}

// What an input method sends the focused field: an open conversion, then,
// once the user has clicked elsewhere, its commit, arriving late.
void SendToFocus(QInputMethodEvent& event) { QCoreApplication::sendEvent(QApplication::focusWidget(), &event); }

struct MatterHandoverCase {
    const char* name;
    QWidget* (*from)(const ScreeningWindow&);
    QWidget* (*to)(const ScreeningWindow&);
};

void PrintTo(const MatterHandoverCase& row, std::ostream* os) { *os << row.name; }

QString TextOf(QWidget* field) {
    if (auto* line = qobject_cast<QLineEdit*>(field)) return line->text();
    if (auto* text = qobject_cast<QPlainTextEdit*>(field)) return text->toPlainText();
    return {};
}

class MatterHandoverTest : public MatterWindowTest, public testing::WithParamInterface<MatterHandoverCase> {};

// A conversion still open as the user clicks elsewhere lands once, in the
// field it was typed into, and so in the matter: a note in the note of the
// hit it was typed for, not the hit clicked next.
TEST_P(MatterHandoverTest, AnOpenConversionStaysInItsFieldAndItsMatter) {
    ASSERT_NO_FATAL_FAILURE(ScreenIntoAMatter());
    ASSERT_NO_FATAL_FAILURE(Select(*window, "R1"));
    for (QWidget* up = window->MatterTab(); up; up = up->parentWidget()) {
        if (auto* tabs = qobject_cast<QTabWidget*>(up)) tabs->setCurrentWidget(window->MatterTab());
    }
    QWidget* from = GetParam().from(*window);
    QWidget* to = GetParam().to(*window);
    from->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(from->hasFocus());
    const QString converted = Ja("ｼﾃｲｼｮｳﾋﾝ");
    QInputMethodEvent open(converted, {});
    SendToFocus(open);
    if (to == window->Table()) {
        const QRect row = window->Table()->visualRect(window->Table()->model()->index(RowOf(*window, "R2"), 1));
        QTest::mouseClick(window->Table()->viewport(), Qt::LeftButton, {}, row.center());
    } else {
        QTest::mouseClick(to, Qt::LeftButton);
    }
    ASSERT_TRUE(to->hasFocus());
    QInputMethodEvent late;
    late.setCommitString(converted);
    SendToFocus(late);
    EXPECT_EQ(TextOf(to), QString());
    if (from == window->Note()->Field()) {
        const std::vector<matter::ReviewedHit> hits = window->Matter()->LastHits();
        for (const matter::ReviewedHit& hit : hits) {
            EXPECT_EQ(hit.review.note, hit.hit.id == "R1" ? converted.toStdString() : std::string()) << hit.hit.id;
        }
    } else {
        EXPECT_EQ(TextOf(from), converted);
        const matter::MatterHeader header = window->Matter()->Header();
        EXPECT_EQ(header.client + header.title + header.investigator + header.conclusion, converted.toStdString());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fields, MatterHandoverTest,
    testing::Values(
        MatterHandoverCase{"ClientToTitle", [](const ScreeningWindow& w) -> QWidget* { return w.MatterTab()->Client(); },
                           [](const ScreeningWindow& w) -> QWidget* { return w.MatterTab()->Title(); }},
        MatterHandoverCase{"InvestigatorToConclusion",
                           [](const ScreeningWindow& w) -> QWidget* { return w.MatterTab()->Investigator(); },
                           [](const ScreeningWindow& w) -> QWidget* { return w.MatterTab()->Conclusion(); }},
        MatterHandoverCase{"ConclusionToNote", [](const ScreeningWindow& w) -> QWidget* { return w.MatterTab()->Conclusion(); },
                           [](const ScreeningWindow& w) -> QWidget* { return w.Note()->Field(); }},
        MatterHandoverCase{"NoteToClient", [](const ScreeningWindow& w) -> QWidget* { return w.Note()->Field(); },
                           [](const ScreeningWindow& w) -> QWidget* { return w.MatterTab()->Client(); }},
        MatterHandoverCase{"NoteToAnotherHit", [](const ScreeningWindow& w) -> QWidget* { return w.Note()->Field(); },
                           [](const ScreeningWindow& w) -> QWidget* { return w.Table(); }}),
    [](const testing::TestParamInfo<MatterHandoverCase>& row) { return std::string(row.param.name); });

}  // namespace
