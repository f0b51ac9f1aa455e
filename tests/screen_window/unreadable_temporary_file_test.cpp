// The screening window on a disk that fails under the screen's temporary
// file: a message and no table, never an abort. Run with the failing reader
// preloaded (tests/support/unreadable_temporary_files.cpp).
#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <memory>

#include "engine/loaded_tables.h"
#include "screen_window/results_model.h"
#include "screen_window/screening_window.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/shipped_tables.h"
#include "tests/support/spilling_register.h"

namespace {

namespace fs = std::filesystem;

TEST(UnreadableTemporaryFile, TheWindowSaysSoAndListsNothing) {
    ASSERT_NE(std::getenv("RUZOV_UNREADABLE_TEMPORARY_FILES"), nullptr) << "run with the failing reader preloaded";
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    const testing_support::ScratchDirectory scratch;
    scratch.WriteFile("register.tsv", testing_support::SpillingRegister());
    screen_window::ScreeningWindow window(testing_support::ShippedTables());
    window.CandidatesField()->setPlainText(QString::fromUtf8("ｶﾞｯｷｰ"));
    window.OpenRegister(QString::fromStdString((scratch.Path() / "register.tsv").string()));
    window.StartScreen();
    ASSERT_TRUE(window.Screening()) << window.Message()->text().toStdString();
    for (int i = 0; i < 12000 && window.Screening(); ++i) QTest::qWait(10);
    ASSERT_FALSE(window.Screening());
    EXPECT_TRUE(window.Message()->text().contains(QString::fromUtf8("一時ファイルを読み戻せません")))
        << window.Message()->text().toStdString();
    EXPECT_EQ(window.Model()->rowCount(), 0);
    // Nothing to save: a report of no counts would read as none found.
    EXPECT_FALSE(window.SaveReportTo(QString::fromStdString((scratch.Path() / "report.html").string())));
    EXPECT_FALSE(fs::exists(scratch.Path() / "report.html"));
}

}  // namespace
