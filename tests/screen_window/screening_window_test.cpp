// The screening window driven headless: typing, opening registers, screening,
// cancelling, sorting, filtering, the evidence and the reports, checked
// against what vorud screen gives for the same register and settings.
#include "screen_window/screening_window.h"
#include "platform/text/cp932_text.h"
#include "screen/part_finding.h"
#include "screen/report_columns.h"
#include "screen_window/written_readings_dialog.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QMimeData>
#include <QUrl>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QTabWidget>
#include <QAbstractButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QTemporaryDir>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <thread>

#include "engine/loaded_tables.h"
#include "screen/layout_proposal.h"
#include "screen/skip_reason.h"
#include "platform/text/cp932_text.h"
#include "screen_window/band_chart.h"
#include "screen_window/layout_box.h"
#include "screen_window/results_filter.h"
#include "screen_window/skipped_lines_model.h"
#include "tests/support/row_name.h"
#include "tests/support/run_program.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/shipped_tables.h"
#include "tests/support/typed_keys.h"

namespace {

namespace fs = std::filesystem;
using screen_window::ScreeningWindow;
using testing_support::RunProgram;
using testing_support::ScratchDirectory;
using testing_support::ShippedTables;
using testing_support::TypeInto;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A register of ids and readings, some near ガッキー, some far, one line of
// each skip reason the checks give, and a mark with two readings.
const std::string kRegister =
    "登録番号\t称呼\t類似群コード\n"
    "R1\tｶﾞｯｷｰ\t25A01\n"
    "R2\tｶﾞｯｷ\t25A01\n"
    "R3\tｷﾞｬｯｸ\t25A01\n"
    "R4\tﾊﾞﾝﾀﾞｲ\t24E01\n"
    "R5\tｶﾞｯｷｰｽﾞ\t25A01\n"
    "R6\tﾛﾝｸﾞﾛﾝｸﾞﾛﾝｸﾞﾈｰﾑ\t25A01\n"
    "R7\tｶﾞｯｷｰ\t25A01\n"
    "R7\tｶﾞｯﾁｰ\t25A01\n"
    "R8\tﾀｯｷｰ\t25A01\n"
    "R9\tSONY\t25A01\n";

// A basic-items row of the office's files: registered when `registration`
// is not zeros, ended with a final disposal code.
std::string BasicItemsRow(const std::string& management, const std::string& application,
                          const std::string& registration, const std::string& finalCode) {
    std::vector<std::string> fields(30);
    fields[0] = "0";
    fields[1] = management;
    fields[3] = application;
    fields[4] = registration;
    fields[17] = finalCode;
    fields[25] = "20240105";
    std::string line = fields[0];
    for (std::size_t f = 1; f < fields.size(); ++f) line += "\t" + fields[f];
    return line + "\n";
}

class ScreeningWindowTest : public testing::Test {
protected:
    void SetUp() override {
        // Nothing remembered from another run or test: the tests run side
        // by side as processes of their own, so each has its own settings.
        static const QTemporaryDir settings;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
        QSettings().clear();
        window = std::make_unique<ScreeningWindow>(ShippedTables());
        window->show();
        // Its shortcuts (Escape, Ctrl+S) reach an active window only.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    fs::path Write(const std::string& name, const std::string& bytes) {
        scratch.WriteFile(name, bytes);
        return scratch.Path() / name;
    }

    // Screens and waits for the screen's end, the window's loop running.
    void ScreenAndWait() {
        QTest::mouseClick(window->ScreenButton(), Qt::LeftButton);
        WaitForTheEnd();
    }

    // Types the candidate, opens the register written here with `listed`
    // chosen in the listed-marks box, and screens it.
    fs::path ScreenWritten(const std::string& bytes, const QString& candidate, int listed = 0) {
        const fs::path registerPath = Write("register.tsv", bytes);
        TypeInto(window->CandidatesField(), candidate);
        window->OpenRegister(QString::fromStdString(registerPath.string()));
        window->ListedBox()->setCurrentIndex(listed);
        ScreenAndWait();
        return registerPath;
    }

    void WaitForTheEnd() {
        for (int i = 0; i < 6000 && window->Screening(); ++i) QTest::qWait(10);
        QTest::qWait(20);
        ASSERT_FALSE(window->Screening());
    }

    // vorud screen on the same register with the settings the window shows
    // by default, and `more` after them.
    testing_support::ProgramResult Vorud(const std::string& candidate, const fs::path& registerPath,
                                         const std::vector<std::string>& more) {
        std::vector<std::string> arguments{"screen", "--fold", "--pad"};
        arguments.insert(arguments.end(), more.begin(), more.end());
        arguments.push_back(candidate);
        arguments.push_back(registerPath.string());
        // Started in the tables' directory, as the window reads them, so
        // that no -C shows among the report's options.
        const fs::path before = fs::current_path();
        fs::current_path(SHIPPED_DATA_DIR);
        auto result = RunProgram(VORUD_PATH, arguments);
        fs::current_path(before);
        return result;
    }

    // A database made by vorud register import: a registered mark, a pending
    // one and an ended one, read ガッキー or ガッキ, with classes and text
    // as written; data of 2024-01-05.
    fs::path ImportDatabase() {
        fs::create_directories(scratch.Path() / "office");
        Write("office/t_basic_item_art.tsv", BasicItemsRow("1", "2020000001", "6000001", "") +
                                                 BasicItemsRow("2", "2020000002", "0000000", "") +
                                                 BasicItemsRow("3", "2020000003", "6000003", "A01"));
        Write("office/t_dsgnt_art.tsv", "0\t2020000001\t\t\t1\tガッキー\n0\t2020000002\t\t\t1\tガッキ\n"
                                        "0\t2020000003\t\t\t1\tガッキー\n");
        Write("office/t_knd_info_art_table.tsv", "0\t2020000001\t\t\t25\t25A01\n0\t2020000001\t\t\t24\t24E01\n");
        Write("office/standard_char_t_art.tsv", "0\t2020000001\t\t\tガッキー商会\n");
        const fs::path database = scratch.Path() / "register.db";
        const auto imported =
            RunProgram(VORUD_PATH, {"register", "import", database.string(), (scratch.Path() / "office").string()});
        EXPECT_EQ(imported.exitCode, 0) << imported.err;
        return database;
    }

    ScratchDirectory scratch;
    std::unique_ptr<ScreeningWindow> window;
};

// ---------------------------------------------------------------- candidates

struct CandidateCase {
    std::string name;
    QString typed;
    bool fold;
    bool refused;
};

void PrintTo(const CandidateCase& c, std::ostream* os) { *os << c.name; }

class CandidateMessageTest : public ScreeningWindowTest, public testing::WithParamInterface<CandidateCase> {};

TEST_P(CandidateMessageTest, SaysAsOneTypesWhetherTheNameWouldBeRefused) {
    const CandidateCase& c = GetParam();
    window->FoldBox()->setChecked(c.fold);
    TypeInto(window->CandidatesField(), c.typed);
    const QString messages = window->CandidateMessages()->text();
    EXPECT_EQ(!messages.isEmpty(), c.refused) << messages.toStdString();
    if (c.refused) {
        EXPECT_TRUE(messages.startsWith(c.typed)) << messages.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Typed, CandidateMessageTest,
    testing::Values(CandidateCase{"HalfWidth", QString::fromUtf8("ｶﾞｯｷｰ"), false, false},
                    CandidateCase{"HiraganaFolded", QString::fromUtf8("がっきー"), true, false},
                    CandidateCase{"HiraganaUnfolded", QString::fromUtf8("がっきー"), false, true},
                    CandidateCase{"FullWidthFolded", QString::fromUtf8("ガッキー"), true, false},
                    CandidateCase{"TooLong", QString::fromUtf8("ｶﾞｯｷｰｶﾞｯｷｰｶﾞｯｷｰ"), true, true},
                    CandidateCase{"Kanji", QString::fromUtf8("漢字"), true, true},
                    // Folding drops the blank, which carries no sound.
                    CandidateCase{"LeadingBlankFolded", QString::fromUtf8(" ｶﾞｯｷｰ"), true, false},
                    CandidateCase{"LeadingBlank", QString::fromUtf8(" ｶﾞｯｷｰ"), false, true}),
    [](const testing::TestParamInfo<CandidateCase>& row) { return row.param.name; });

// The letter after '&' in a text, upper-cased; nothing without one.
std::optional<QChar> MnemonicOf(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text[i + 1].toUpper();
    }
    return std::nullopt;
}

// Alt and a letter reach one thing of the window each: its menus, tabs,
// buttons and labelled fields (the items inside a menu have letters of
// their own). Two that share one make Alt+the letter reach neither or the
// wrong one (Alt+E 文字コード rather than the 編集 menu).
TEST_F(ScreeningWindowTest, EveryAltLetterReachesOneThing) {
    std::map<QChar, QStringList> reached;
    const auto take = [&reached](const QString& text) {
        if (const std::optional<QChar> letter = MnemonicOf(text)) reached[*letter] << text;
    };
    for (QAction* menu : window->menuBar()->actions()) take(menu->text());
    for (const QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        for (int t = 0; t < tabs->count(); ++t) take(tabs->tabText(t));
    }
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) take(button->text());
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->buddy()) take(label->text());
    }
    for (const auto& [letter, texts] : reached) {
        EXPECT_EQ(texts.size(), 1) << texts.join(QStringLiteral(", ")).toStdString();
    }
    ASSERT_TRUE(reached.contains(QLatin1Char('E')));
    EXPECT_EQ(reached[QLatin1Char('E')].front(), QString::fromUtf8("編集(&E)"));
    EXPECT_EQ(reached[QLatin1Char('F')].front(), QString::fromUtf8("ファイル(&F)"));
}

// The window with its frame fits a 1024×768 screen; once a screen starts,
// the layout's preview folds away and the results have the room, and a new
// register shows it again.
TEST_F(ScreeningWindowTest, FitsA1024By768ScreenAndGivesTheResultsTheRoom) {
    EXPECT_LE(window->minimumSizeHint().width(), 1000);
    EXPECT_LE(window->minimumSizeHint().height(), 700);
    EXPECT_LE(window->width(), 1000);
    EXPECT_LE(window->height(), 700);
    const fs::path tsv = Write("register.tsv", kRegister);
    window->SetCandidates({"ガッキー"});
    window->OpenRegister(QString::fromStdString(tsv.string()));
    EXPECT_TRUE(window->Layout()->Preview()->isVisible());
    const int before = window->Table()->height();
    ScreenAndWait();

    EXPECT_FALSE(window->Layout()->Preview()->isVisible());
    EXPECT_FALSE(window->Layout()->PreviewShown()->isChecked());
    QTest::qWait(50);
    EXPECT_GT(window->Table()->height(), before);
    EXPECT_LE(window->height(), 700);
    window->Layout()->PreviewShown()->click();
    EXPECT_TRUE(window->Layout()->Preview()->isVisible());
    window->Layout()->PreviewShown()->click();
    window->OpenRegister(QString::fromStdString(tsv.string()));
    EXPECT_TRUE(window->Layout()->Preview()->isVisible());
}

TEST_F(ScreeningWindowTest, RefusesAgainWhenFoldingIsTurnedOff) {
    TypeInto(window->CandidatesField(), QString::fromUtf8("がっきー"));
    EXPECT_TRUE(window->CandidateMessages()->text().isEmpty());
    // On its box: the check box may be wider than its label.
    QTest::mouseClick(window->FoldBox(), Qt::LeftButton, {}, QPoint(6, window->FoldBox()->height() / 2));
    EXPECT_FALSE(window->FoldBox()->isChecked());
    EXPECT_FALSE(window->CandidateMessages()->text().isEmpty());
}

TEST_F(ScreeningWindowTest, TakesTheCandidatesOfAFileAndNamesItsLinesThatAreNoNames) {
    using namespace std::string_literals;
    const fs::path file = Write("names.txt", "\xEF\xBB\xBFガッキー\r\n\r\nｿﾆｰ\r\nbad\0name\n"s);
    window->LoadCandidates(QString::fromStdString(file.string()));
    EXPECT_EQ(window->CandidatesField()->toPlainText(), QString::fromUtf8("ガッキー\nｿﾆｰ"));
    EXPECT_TRUE(window->Message()->text().contains(QString::fromUtf8("行 4"))) << window->Message()->text().toStdString();
}

struct GroupsCase {
    std::string name;
    QString typed;
    bool refused;
};

void PrintTo(const GroupsCase& c, std::ostream* os) { *os << c.name; }

class GroupsFieldTest : public ScreeningWindowTest, public testing::WithParamInterface<GroupsCase> {};

TEST_P(GroupsFieldTest, ValidatesTheCodesAsOneTypes) {
    TypeInto(window->GroupsField(), GetParam().typed);
    EXPECT_EQ(!window->GroupsMessage()->text().isEmpty(), GetParam().refused)
        << window->GroupsMessage()->text().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Typed, GroupsFieldTest,
    testing::Values(GroupsCase{"One", "25A01", false}, GroupsCase{"SeveralLowerCase", "25a01, 24E01", false},
                    GroupsCase{"ShortCode", "25A1", true}, GroupsCase{"Word", "clothes", true},
                    GroupsCase{"OneBadAmongGood", "25A01 2XA01", true}),
    [](const testing::TestParamInfo<GroupsCase>& row) { return row.param.name; });

// ------------------------------------------------------------------ register

TEST_F(ScreeningWindowTest, ProposesTheLayoutOfAnOpenedRegister) {
    const fs::path csv = Write("export.csv", "\xEF\xBB\xBF番号,称呼,類似群\r\nA1,ガッキー,25A01\r\nA2,ソニー,11C01\r\n");
    window->OpenRegister(QString::fromStdString(csv.string()));
    screen_window::LayoutBox* layout = window->Layout();
    EXPECT_EQ(layout->Syntax()->currentText(), "CSV");
    EXPECT_EQ(layout->Encoding()->currentText(), "UTF-8");
    EXPECT_TRUE(layout->Header()->isChecked());
    EXPECT_EQ(layout->IdColumn()->currentText(), QString::fromUtf8("1: 番号"));
    EXPECT_EQ(layout->ReadingColumn()->currentText(), QString::fromUtf8("2: 称呼"));
    EXPECT_EQ(layout->GroupsColumn()->currentText(), QString::fromUtf8("3: 類似群"));
    ASSERT_EQ(layout->Preview()->rowCount(), 2);
    EXPECT_EQ(layout->Preview()->item(0, 1)->text(), QString::fromUtf8("ガッキー"));
    EXPECT_TRUE(window->Message()->text().isEmpty());
    // Remembered for the next start.
    ScreeningWindow next(ShippedTables());
    EXPECT_EQ(next.RegisterField()->text().toStdString(), csv.string());
}

// A name typed into 登録簿 is taken from the folder the program was started
// in, not from the tables' folder the window works in.
TEST_F(ScreeningWindowTest, TakesATypedRelativePathFromTheStartFolder) {
    const fs::path tsv = Write("big.tsv", kRegister);
    window->SetStartFolder(QString::fromStdString(scratch.Path().string()));
    window->SetCandidates({"ガッキー"});
    window->RegisterField()->clear();
    TypeInto(window->RegisterField(), QStringLiteral("./sub/../big.tsv"));
    QTest::keyClick(window->RegisterField(), Qt::Key_Return);  // screens
    WaitForTheEnd();
    EXPECT_EQ(window->RegisterField()->text().toStdString(), tsv.string());
    EXPECT_EQ(window->Layout()->ReadingColumn()->currentText(), QString::fromUtf8("2: 称呼"));
    EXPECT_GT(window->Model()->rowCount(), 0) << window->Message()->text().toStdString();
}

TEST_F(ScreeningWindowTest, OpensARegisterDroppedOntoIt) {
    const fs::path tsv = Write("dropped.tsv", "1\tｶﾞｯｷｰ\n");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(tsv.string()))});
    const QPoint at = window->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &drop);
    EXPECT_EQ(window->RegisterField()->text().toStdString(), tsv.string());
    ASSERT_EQ(window->Layout()->Preview()->rowCount(), 1);
    EXPECT_EQ(window->Layout()->Preview()->item(0, 1)->text(), QString::fromUtf8("ｶﾞｯｷｰ"));
}

TEST_F(ScreeningWindowTest, ShowsThePreviewAgainInTheEncodingChosen) {
    const fs::path file = Write("export.csv", platform::Utf8ToCp932("番号,称呼\r\nA1,ｶﾞｯｷｰ\r\n"));
    window->OpenRegister(QString::fromStdString(file.string()));
    screen_window::LayoutBox* layout = window->Layout();
    EXPECT_EQ(layout->Encoding()->currentIndex(), 1);
    EXPECT_EQ(layout->Preview()->item(0, 1)->text(), QString::fromUtf8("ｶﾞｯｷｰ"));
    layout->Header()->setChecked(false);
    ASSERT_EQ(layout->Preview()->rowCount(), 2);
    EXPECT_EQ(layout->Preview()->item(0, 1)->text(), QString::fromUtf8("称呼"));
}

// A code page 932 register with one broken double byte is proposed as code
// page 932, with a notice, and screened as vorud screens it in that
// encoding: the broken line skipped, the others judged.
TEST_F(ScreeningWindowTest, ScreensACp932RegisterWithABrokenDoubleByteAsVorudDoes) {
    const std::string bytes = platform::Utf8ToCp932("1\tｶﾞｯｷｰ\n2\tｶﾞｯｷ\n") + "3\t\x83\x20\n" +
                              platform::Utf8ToCp932("4\tﾀｯｷｰ\n");
    const fs::path registerPath = ScreenWritten(bytes, QString::fromUtf8("ｶﾞｯｷｰ"));
    EXPECT_EQ(window->Layout()->Encoding()->currentIndex(), 1);
    ASSERT_NE(window->Finished(), nullptr);
    ASSERT_TRUE(window->Finished()->screened) << window->Message()->text().toStdString();
    const fs::path saved = scratch.Path() / "report.csv";
    ASSERT_TRUE(window->SaveReportTo(QString::fromStdString(saved.string()))) << window->Message()->text().toStdString();
    const auto vorud = Vorud("ｶﾞｯｷｰ", registerPath, {"--encoding", "cp932", "--format", "csv", "--excel"});
    ASSERT_EQ(vorud.exitCode, 0) << vorud.err;
    EXPECT_EQ(ReadFile(saved), vorud.out);
    EXPECT_EQ(screen::CountsOf(*window->Finished()->screened->results, 0).skipped[static_cast<std::size_t>(
                  screen::SkipReason::NotCp932Text)],
              1u);
}

// The notice of what the proposal rests on shows as the register opens.
TEST_F(ScreeningWindowTest, SaysWhatTheEncodingProposedRestsOn) {
    const std::string sparse = std::string(screen::kProposalBytes, '\0') + "\n1\tｶﾞｯｷｰ\n";
    window->OpenRegister(QString::fromStdString(Write("sparse.tsv", sparse).string()));
    EXPECT_TRUE(window->Message()->text().contains(QString::fromUtf8("NUL バイトばかり")))
        << window->Message()->text().toStdString();
    EXPECT_EQ(window->Layout()->Encoding()->currentIndex(), 0);
    const std::string broken = platform::Utf8ToCp932("1\tｶﾞｯｷｰ\n") + "2\t\x83\x20\n";
    window->OpenRegister(QString::fromStdString(Write("broken.tsv", broken).string()));
    EXPECT_TRUE(window->Message()->text().contains(QString::fromUtf8("選んでください")))
        << window->Message()->text().toStdString();
}

// ---------------------------------------------------------------- the table

struct ListedCase {
    std::string name;
    int listed;  // the box's entry
    std::vector<std::string> vorudOptions;
};

void PrintTo(const ListedCase& c, std::ostream* os) { *os << c.name; }

class ScreenedTableTest : public ScreeningWindowTest, public testing::WithParamInterface<ListedCase> {};

// Each TSV line of vorud against each row of the table, in order.
TEST_P(ScreenedTableTest, HoldsRowByRowWhatVorudGives) {
    const fs::path registerPath = Write("register.tsv", kRegister);
    TypeInto(window->CandidatesField(), QString::fromUtf8("ガッキー"));
    window->OpenRegister(QString::fromStdString(registerPath.string()));
    window->ListedBox()->setCurrentIndex(GetParam().listed);
    window->TopBox()->setValue(3);
    ScreenAndWait();
    std::vector<std::string> options = GetParam().vorudOptions;
    for (const char* option : {"--header", "--id-column", "登録番号", "--reading-column", "称呼",
                                     "--groups-column", "類似群コード"}) {
        options.push_back(option);
    }
    const auto vorud = Vorud("ガッキー", registerPath, options);
    ASSERT_EQ(vorud.exitCode, 0) << vorud.err;
    std::istringstream lines(vorud.out);
    std::string line;
    std::getline(lines, line);  // the heading
    int row = 0;
    const auto* model = window->Model();
    while (std::getline(lines, line)) {
        ASSERT_LT(row, model->rowCount()) << line;
        std::string expected = std::to_string(model->Record(row).line);
        for (const int column : {screen_window::kIdColumn, screen_window::kReadingColumn, screen_window::kJudgedAsColumn,
                                 screen_window::kNColumn, screen_window::kTColumn, screen_window::kTPlusNColumn,
                                 screen_window::kVerdictColumn, screen_window::kReadingsColumn}) {
            expected += "\t" + model->Text(row, column).toStdString();
        }
        // Whole or the part it was found through, as the table's record holds it.
        const screen::PartFinding& part = model->Record(row).part;
        expected += "\t" + std::string(screen::PartMatchField(part.match)) + "\t" +
                    platform::Cp932ToUtf8(std::string(part.run)) + "\t" + std::string(screen::PartPlaceField(part.place));
        EXPECT_EQ(expected, line);
        EXPECT_EQ(model->Text(row, screen_window::kRankColumn).toInt(), row + 1);
        ++row;
    }
    EXPECT_EQ(row, model->rowCount());
    EXPECT_GT(row, 0);
}

INSTANTIATE_TEST_SUITE_P(Listed, ScreenedTableTest,
                         testing::Values(ListedCase{"Similar", 0, {}}, ListedCase{"All", 1, {"--all"}},
                                         ListedCase{"BestThree", 2, {"--top", "3"}}),
                         [](const testing::TestParamInfo<ListedCase>& row) { return row.param.name; });

TEST_F(ScreeningWindowTest, SortsByNumberAndFiltersByIdOrReading) {
    ScreenWritten(kRegister, QString::fromUtf8("ｶﾞｯｷｰ"), 1);
    QTableView* table = window->Table();
    const auto* proxy = window->Filter();
    ASSERT_GT(proxy->rowCount(), 3);
    table->sortByColumn(screen_window::kTPlusNColumn, Qt::DescendingOrder);
    for (int row = 1; row < proxy->rowCount(); ++row) {
        EXPECT_GE(proxy->index(row - 1, screen_window::kTPlusNColumn).data().toInt(),
                  proxy->index(row, screen_window::kTPlusNColumn).data().toInt());
    }
    TypeInto(window->FilterField(), "R4");
    ASSERT_EQ(proxy->rowCount(), 1);
    EXPECT_EQ(proxy->index(0, screen_window::kReadingColumn).data().toString(), QString::fromUtf8("ﾊﾞﾝﾀﾞｲ"));
    window->FilterField()->clear();
    TypeInto(window->FilterField(), QString::fromUtf8("ｯｷ"));
    for (int row = 0; row < proxy->rowCount(); ++row) {
        EXPECT_TRUE(proxy->index(row, screen_window::kReadingColumn).data().toString().contains(QString::fromUtf8("ｯｷ")));
    }
    EXPECT_GE(proxy->rowCount(), 3);
    // Typed full-width or in hiragana, the filter finds the half-width reading.
    for (const char* typed : {"バンダイ", "ばんだい"}) {
        window->FilterField()->clear();
        TypeInto(window->FilterField(), QString::fromUtf8(typed));
        ASSERT_EQ(proxy->rowCount(), 1) << typed;
        EXPECT_EQ(proxy->index(0, screen_window::kReadingColumn).data().toString(), QString::fromUtf8("ﾊﾞﾝﾀﾞｲ"));
    }
}

TEST_F(ScreeningWindowTest, ShowsTheSelectedPairUnitByUnitWithItsTables) {
    ScreenWritten("1\tｶﾞｯｷ\n2\tｶﾞｷｯｰ\n", QString::fromUtf8("ｶﾞｯｷｰ"), 1);
    ASSERT_EQ(window->Model()->rowCount(), 2);
    const auto rowOfId = [&](const char* id) {
        for (int row = 0; row < window->Filter()->rowCount(); ++row) {
            if (window->Filter()->index(row, screen_window::kIdColumn).data().toString() == id) return row;
        }
        return -1;
    };
    window->Table()->selectRow(rowOfId("1"));
    QTableWidget* evidence = window->Evidence();
    // ｶﾞ ｯ ｷ ｰ against the padded ｶﾞ ｯ ｷ 0, from the end: only the last differs.
    ASSERT_EQ(evidence->rowCount(), 4);
    EXPECT_EQ(evidence->item(0, 1)->text(), QString::fromUtf8("ｶﾞ"));
    EXPECT_EQ(evidence->item(3, 2)->text(), QString::fromUtf8("0"));
    EXPECT_TRUE(evidence->item(3, 0)->text().contains(QString::fromUtf8("語尾")));
    // The relation and the place; the table facts only in a tooltip.
    EXPECT_EQ(evidence->columnCount(), 5);
    EXPECT_EQ(evidence->item(0, 4)->text(), "0");
    EXPECT_EQ(evidence->item(0, 4)->toolTip(), QString::fromUtf8("表 kesvoaiu.dat・区分 133"));
    EXPECT_NE(evidence->item(3, 0)->background().color(), evidence->item(0, 0)->background().color());
    EXPECT_TRUE(window->EvidenceTitle()->text().contains(QString::fromUtf8("T+N=")));
    // ｯｷ exchanged: the swap rule gives T, named, and no table is read.
    window->Table()->selectRow(rowOfId("2"));
    EXPECT_TRUE(window->EvidenceTitle()->text().contains(QString::fromUtf8("入れ替え")))
        << window->EvidenceTitle()->text().toStdString();
    ASSERT_EQ(evidence->rowCount(), 4);
    EXPECT_EQ(evidence->item(0, 4)->text(), QString::fromUtf8("—"));
    EXPECT_EQ(evidence->item(0, 4)->toolTip(), QString());
}

// The composite marks of a practitioner's register: ｶﾛｰﾗ whole in R3, at
// the head of R1, R5 and R6 (R6 too long to judge whole), at the end of R2
// and, voiced, of R4.
const std::string kCompositeRegister =
    "R1\tｶﾛｰﾗｽﾍﾟｼｬﾙ\nR2\tﾆｭｰｶﾛｰﾗ\nR3\tｶﾛｰﾗ\nR4\tｽｰﾊﾟｰｶﾞﾛｰﾗ\nR5\tｶﾛｰﾗｰｽ\nR6\tｶﾛｰﾗﾌｨｰﾙﾄﾞｽﾎﾟｰﾂ\n";

TEST_F(ScreeningWindowTest, MarksThePartFindingsAndDropsThemWithThePartsBoxCleared) {
    ASSERT_TRUE(window->PartsBox()->isChecked()) << "parts are judged unless the box is cleared";
    ScreenWritten(kCompositeRegister, QString::fromUtf8("ｶﾛｰﾗ"));
    const auto* model = window->Model();
    const auto cell = [&](int row, int column) { return model->Text(row, column).toStdString(); };
    const int partColumn = screen::TableColumns::IndexOf<screen::PartMarkColumn>();
    std::vector<std::string> rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        rows.push_back(cell(row, screen_window::kIdColumn) + " " + cell(row, partColumn));
    }
    // The whole finding first, then the parts by T+N, the head before the end.
    EXPECT_EQ(rows, (std::vector<std::string>{"R3 ", "R1 一部一致（語頭） ｶﾛｰﾗ", "R5 一部一致（語頭） ｶﾛｰﾗ",
                                              "R6 一部一致（語頭） ｶﾛｰﾗ", "R2 一部一致（語尾） ｶﾛｰﾗ",
                                              "R4 一部一致（語尾） ｶﾞﾛｰﾗ"}));
    EXPECT_EQ(model->headerData(partColumn, Qt::Horizontal, Qt::DisplayRole).toString(), QString::fromUtf8("一部一致"));

    // On its box: the check box may be wider than its label.
    QTest::mouseClick(window->PartsBox(), Qt::LeftButton, {}, QPoint(6, window->PartsBox()->height() / 2));
    ASSERT_FALSE(window->PartsBox()->isChecked());
    ScreenAndWait();
    ASSERT_EQ(model->rowCount(), 1);
    EXPECT_EQ(cell(0, screen_window::kIdColumn), "R3");
    EXPECT_EQ(cell(0, partColumn), "");
    // R6 is too long to judge whole: skipped, as before parts were judged.
    EXPECT_TRUE(window->Summary()->text().contains(QString::fromUtf8("対象外 3")))
        << window->Summary()->text().toStdString();
}

TEST_F(ScreeningWindowTest, ChartsTheListedMarksByBand) {
    ScreenWritten(kRegister, QString::fromUtf8("ｶﾞｯｷｰ"), 1);
    std::uint64_t charted = 0;
    for (const std::uint64_t count : window->Chart()->Counts()) charted += count;
    EXPECT_EQ(charted, static_cast<std::uint64_t>(window->Model()->rowCount()));
    EXPECT_GT(window->Chart()->Counts()[0], 0u);  // ｶﾞｯｷｰ itself, T+N below 30
}

TEST_F(ScreeningWindowTest, ListsTheSkippedLinesWithTheirNumbers) {
    const fs::path registerPath = ScreenWritten(kRegister, QString::fromUtf8("ｶﾞｯｷｰ"));
    const auto vorud = Vorud("ｶﾞｯｷｰ", registerPath, {"--verbose", "--header", "--reading-column", "称呼", "--id-column",
                                            "登録番号", "--groups-column", "類似群コード"});
    // vorud names the line of each: "line 11: ..."; the window "行 11: ...".
    // Line 7, too long to judge whole, is judged through its parts.
    EXPECT_NE(vorud.err.find("line 11: "), std::string::npos) << vorud.err;
    const auto* skipped = window->SkippedLinesList();
    ASSERT_EQ(skipped->rowCount(), 1);
    EXPECT_EQ(skipped->index(0, screen_window::SkippedLinesModel::LineColumn).data().toULongLong(), 11u);
    EXPECT_TRUE(window->Summary()->text().contains(QString::fromUtf8("対象外 1")))
        << window->Summary()->text().toStdString();
}

// A register of many faulty lines lists the first ones kept and counts the
// rest in one row, for each of many candidates: the window's memory does not
// grow with candidates times skipped lines. The summary counts them all.
TEST_F(ScreeningWindowTest, ListsTheFirstSkippedLinesAndCountsTheRest) {
    const std::size_t kept = screen_window::kSkippedLinesListed;
    std::string bytes;
    for (std::size_t line = 1; line <= kept + 500; ++line) bytes += std::to_string(line) + "\t\xFF\n";
    bytes += "R1\tｶﾞｯｷｰ\n";
    ScreenWritten(bytes, QString::fromUtf8("ｶﾞｯｷｰ\nﾀｯｷｰ\nｶﾞｯｷ"));
    ASSERT_NE(window->Finished(), nullptr);
    const screen::RegisterResults& results = *window->Finished()->screened->results;
    for (std::size_t c = 0; c < screen::ScreenedCandidates(results); ++c) {
        const screen::ScreenCounts& result = screen::CountsOf(results, c);
        EXPECT_EQ(result.skippedLines.size(), kept);
        EXPECT_EQ(result.skippedLinesBeyond, 500u);
    }
    // Each candidate's kept lines, then the row that counts the others.
    using Model = screen_window::SkippedLinesModel;
    const auto* skipped = window->SkippedLinesList();
    const int rows = static_cast<int>(kept) + 1;
    ASSERT_EQ(skipped->rowCount(), 3 * rows);
    for (int candidate = 0; candidate < 3; ++candidate) {
        EXPECT_EQ(skipped->index(candidate * rows, Model::LineColumn).data().toULongLong(), 1u);
        EXPECT_EQ(skipped->index(candidate * rows + rows - 1, Model::ReasonColumn).data().toString(),
                  QString::fromUtf8("ほか 500 行 (一覧は初めの ") + QString::number(kept) + QString::fromUtf8(" 行まで)"));
    }
    EXPECT_TRUE(window->Summary()->text().contains(QString::fromUtf8("対象外 1500")))
        << window->Summary()->text().toStdString();
}

// Many candidates neither grow the window nor crowd out the results: the
// summary is a line a candidate in a scrolling area a few lines high.
TEST_F(ScreeningWindowTest, ManyCandidatesKeepTheWindowsSize) {
    window->resize(1000, 740);
    QTest::qWait(20);
    const QSize before = window->size();
    std::vector<std::string> names;
    for (int i = 0; i < 60; ++i) names.push_back(i % 2 ? "ｶﾞｯｷｰ" : "ﾀｯｷｰ");
    window->SetCandidates(names);
    window->OpenRegister(QString::fromStdString(Write("register.tsv", kRegister).string()));
    ScreenAndWait();
    QTest::qWait(50);
    EXPECT_EQ(window->Summary()->text().count(QLatin1Char('\n')), 59);
    EXPECT_EQ(window->size(), before);
    EXPECT_LE(window->SummaryArea()->height(), 5 * window->Summary()->fontMetrics().lineSpacing());
    EXPECT_GT(window->Table()->height(), window->SummaryArea()->height() * 2);
}

// Opened with a candidate and a register, the window is ready to screen:
// Enter screens, and puts no blank line before the candidate.
TEST_F(ScreeningWindowTest, OpenedReadyToScreenEnterScreens) {
    const fs::path registerPath = Write("register.tsv", kRegister);
    window->SetCandidates({"ｶﾞｯｷｰ"});
    window->OpenRegister(QString::fromStdString(registerPath.string()));
    window->FocusWhereToStart();
    ASSERT_EQ(QApplication::focusWidget(), window->ScreenButton());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    WaitForTheEnd();
    EXPECT_EQ(window->CandidatesField()->toPlainText(), QString::fromUtf8("ｶﾞｯｷｰ"));
    EXPECT_GT(window->Model()->rowCount(), 0);
}

// Without a register the candidates field takes the focus, to type them.
TEST_F(ScreeningWindowTest, OpenedWithoutARegisterTheCandidatesTakeTheFocus) {
    window->FocusWhereToStart();
    EXPECT_EQ(QApplication::focusWidget(), window->CandidatesField());
}

// What an input method sends the focused field: an open conversion, then,
// once the user has clicked another field, its commit, arriving late.
void Preedit(const QString& text) {
    QInputMethodEvent event(text, {});
    QCoreApplication::sendEvent(QApplication::focusWidget(), &event);
}
void Commit(const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(QApplication::focusWidget(), &event);
}

struct HandoverCase {
    std::string name;
    QWidget* (*from)(const screen_window::ScreeningWindow&);
    QWidget* (*to)(const screen_window::ScreeningWindow&);
};

void PrintTo(const HandoverCase& c, std::ostream* os) { *os << c.name; }

QString TextOf(QWidget* field) {
    if (auto* line = qobject_cast<QLineEdit*>(field)) return line->text();
    return static_cast<QPlainTextEdit*>(field)->toPlainText();
}

class ConversionHandoverTest : public ScreeningWindowTest, public testing::WithParamInterface<HandoverCase> {};

// A conversion still open as the user clicks another field lands once, in
// the field it was typed into, as in the judging window.
TEST_P(ConversionHandoverTest, AnOpenConversionStaysInItsField) {
    const HandoverCase& c = GetParam();
    QWidget* from = c.from(*window);
    QWidget* to = c.to(*window);
    from->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(from->hasFocus());
    const QString converted = QString::fromUtf8("がっきー");
    Preedit(converted);
    QTest::mouseClick(to, Qt::LeftButton);
    ASSERT_TRUE(to->hasFocus());
    Commit(converted);
    EXPECT_EQ(TextOf(from), converted);
    EXPECT_EQ(TextOf(to), QString());
}

INSTANTIATE_TEST_SUITE_P(
    Fields, ConversionHandoverTest,
    testing::Values(
        HandoverCase{"CandidatesToGroups", [](const screen_window::ScreeningWindow& w) -> QWidget* { return w.CandidatesField(); },
                     [](const screen_window::ScreeningWindow& w) -> QWidget* { return w.GroupsField(); }},
        HandoverCase{"CandidatesToRegister", [](const screen_window::ScreeningWindow& w) -> QWidget* { return w.CandidatesField(); },
                     [](const screen_window::ScreeningWindow& w) -> QWidget* { return w.RegisterField(); }},
        HandoverCase{"GroupsToFilter", [](const screen_window::ScreeningWindow& w) -> QWidget* { return w.GroupsField(); },
                     [](const screen_window::ScreeningWindow& w) -> QWidget* { return w.FilterField(); }},
        HandoverCase{"FilterToCandidates", [](const screen_window::ScreeningWindow& w) -> QWidget* { return w.FilterField(); },
                     [](const screen_window::ScreeningWindow& w) -> QWidget* { return w.CandidatesField(); }}),
    [](const testing::TestParamInfo<HandoverCase>& row) { return row.param.name; });

// Lengths and scripts skip different lines for different candidates: each
// candidate's skipped lines are listed, with the id and reading of each and
// its reason as a practitioner names it.
TEST_F(ScreeningWindowTest, ListsEveryCandidatesSkippedLinesWithIdAndReading) {
    ScreenWritten(kRegister, QString::fromUtf8("ｶﾞｯｷｰ\nSONY"));
    const auto* skipped = window->SkippedLinesList();
    using Model = screen_window::SkippedLinesModel;
    const auto cell = [&](int row, int column) { return skipped->index(row, column).data().toString(); };
    QStringList sony;
    for (int row = 0; row < skipped->rowCount(); ++row) {
        if (cell(row, Model::CandidateColumn) == QStringLiteral("SONY")) sony << cell(row, Model::IdColumn);
    }
    EXPECT_EQ(sony.size(), 9) << "every kana line, for the Latin candidate";
    ASSERT_GT(skipped->rowCount(), 0);
    EXPECT_EQ(cell(0, Model::CandidateColumn), QString::fromUtf8("ｶﾞｯｷｰ"));
    // The long R6 is judged through its parts: the Latin R9 is the kana
    // candidate's first line not judged.
    EXPECT_EQ(cell(0, Model::IdColumn), QStringLiteral("R9"));
    EXPECT_EQ(cell(0, Model::ReadingColumn), QStringLiteral("SONY"));
    EXPECT_EQ(cell(0, Model::ReasonColumn),
              QString::fromUtf8("カタカナでもローマ字でもない称呼、または候補と文字種の違う称呼"));
    EXPECT_EQ(skipped->headerData(Model::ReadingColumn, Qt::Horizontal, Qt::DisplayRole).toString(),
              QString::fromUtf8("称呼"));
}

// The window speaks Japanese: a line the register's layout cannot read is
// named in Japanese in the skipped lines and the summary, as in the report.
TEST_F(ScreeningWindowTest, NamesTheReaderSkipReasonsInJapanese) {
    ScreenWritten(kRegister + "R10\tｶﾞｯｷ\n", QString::fromUtf8("ｶﾞｯｷｰ"));
    const QString missing = QString::fromUtf8("指定した列がない行");
    const auto* skipped = window->SkippedLinesList();
    ASSERT_EQ(skipped->rowCount(), 2);
    EXPECT_EQ(skipped->index(1, screen_window::SkippedLinesModel::LineColumn).data().toULongLong(), 12u);
    EXPECT_EQ(skipped->index(1, screen_window::SkippedLinesModel::ReasonColumn).data().toString(), missing);
    EXPECT_TRUE(window->Summary()->text().contains(missing + QStringLiteral(" 1")))
        << window->Summary()->text().toStdString();
}

TEST_F(ScreeningWindowTest, CopiesTheSelectedRowsAsTsv) {
    ScreenWritten(kRegister, QString::fromUtf8("ｶﾞｯｷｰ"));
    window->Table()->selectRow(0);
    const QStringList lines = window->SelectedRowsText().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(QString::fromUtf8("順位\t調査した商標\t登録番号")));
    EXPECT_EQ(lines[1].split('\t').size(), screen_window::kResultColumns);
    EXPECT_TRUE(lines[1].startsWith(QString::fromUtf8("1\tｶﾞｯｷｰ\tR1\t")));
}

// ------------------------------------------------------------------- cancel

// Writes `bytes` into `fd` again and again until the reader goes: gives
// the lines written, the last batch counted whole.
std::uint64_t WriteUntilClosed(int fd, const std::string& bytes, std::uint64_t batchLines) {
    std::uint64_t written = 0;
    for (bool open = true; open; written += batchLines) {
        for (std::size_t done = 0; open && done < bytes.size();) {
            const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
            if (wrote > 0) done += static_cast<std::size_t>(wrote);
            else open = wrote < 0 && errno == EINTR;
        }
    }
    return written;
}

// The register is a pipe that never ends, so the screen can end only by
// being cancelled, however fast it runs. Whoever opens it (the window's
// look at its first lines too) is given lines until it closes it; in code
// page 932, half-width kana are a byte each, so wherever the look stops
// reading, the lines it saw are whole characters.
TEST_F(ScreeningWindowTest, CancelKeepsWhatWasJudgedMarkedIncomplete) {
    constexpr std::uint64_t kBatchLines = 20000;
    std::string batch;
    for (std::uint64_t i = 0; i < kBatchLines; ++i) batch += std::to_string(i) + (i % 2 ? "\tｶﾞｯｷｰ\n" : "\tﾀﾞｲｺﾝｽﾞ\n");
    batch = platform::Utf8ToCp932(batch);
    const fs::path registerPath = scratch.Path() / "endless.tsv";
    ASSERT_EQ(::mkfifo(registerPath.c_str(), 0600), 0);
    const auto oldPipeSignal = std::signal(SIGPIPE, SIG_IGN);
    std::atomic<bool> done{false};
    std::uint64_t written = 0;
    std::thread writer([&] {
        while (!done) {
            const int fd = ::open(registerPath.c_str(), O_WRONLY);
            if (fd < 0) return;
            written += WriteUntilClosed(fd, batch, kBatchLines);
            ::close(fd);
        }
    });
    // Once the screen is over, or the test fails before, the writer is let
    // go: it waits for one more reader.
    const auto endWriter = [&] {
        if (!writer.joinable()) return;
        done = true;
        ::close(::open(registerPath.c_str(), O_RDONLY | O_NONBLOCK));
        writer.join();
        std::signal(SIGPIPE, oldPipeSignal);
    };
    const std::unique_ptr<void, std::function<void(void*)>> endsWriter(&done, [&](void*) { endWriter(); });
    TypeInto(window->CandidatesField(), QString::fromUtf8("ｶﾞｯｷｰ"));
    window->OpenRegister(QString::fromStdString(registerPath.string()));
    // A pipe is read by the screen alone, so its layout is chosen, not proposed.
    window->Layout()->Encoding()->setCurrentIndex(1);
    QTest::mouseClick(window->ScreenButton(), Qt::LeftButton);
    EXPECT_TRUE(window->Screening()) << window->Message()->text().toStdString();
    EXPECT_TRUE(window->CancelButton()->isEnabled());
    // Once the progress shows readings done, so that some are kept.
    const QString none = QString::fromUtf8("称呼 0 件");
    for (int i = 0; i < 2000 && (window->ProgressText()->text().isEmpty() ||
                                 window->ProgressText()->text().startsWith(none));
         ++i) {
        QTest::qWait(5);
    }
    QTest::keyClick(window.get(), Qt::Key_Escape);
    WaitForTheEnd();
    const screen_window::FinishedScreen* finished = window->Finished();
    ASSERT_NE(finished, nullptr);
    EXPECT_TRUE(finished->Incomplete());
    EXPECT_TRUE(window->Summary()->text().contains(
        QString::fromUtf8("調査は中止されました: 称呼 ") +
        QString::number(screen::CountsOf(*finished->screened->results, 0).readingsRead) + QString::fromUtf8(" 件まで")))
        << window->Summary()->text().toStdString();
    endWriter();
    const std::uint64_t read = screen::CountsOf(*finished->screened->results, 0).readingsRead;
    EXPECT_GT(read, 0u);
    EXPECT_LT(read, written);
    // Every other line is ｶﾞｯｷｰ, its id one of a batch's: the marks listed
    // are those of the similar lines read.
    EXPECT_EQ(static_cast<std::uint64_t>(window->Model()->rowCount()),
              std::min(screen::CountsOf(*finished->screened->results, 0).similar, kBatchLines / 2));
    // A CSV would pass the part off as the whole.
    EXPECT_FALSE(window->SaveReportTo(QString::fromStdString((scratch.Path() / "part.csv").string())));
    EXPECT_TRUE(window->SaveReportTo(QString::fromStdString((scratch.Path() / "part.html").string())));
    EXPECT_NE(ReadFile(scratch.Path() / "part.html").find("<p class=\"stopped\">調査は中止されました: 称呼 "),
              std::string::npos);
}

// ------------------------------------------------------- pipes and devices

// Ends the test process when the window waits on a file: a test that hangs
// fails, never blocks the run.
class Alarm {
public:
    explicit Alarm(unsigned seconds) { ::alarm(seconds); }
    Alarm(const Alarm&) = delete;
    Alarm& operator=(const Alarm&) = delete;
    ~Alarm() { ::alarm(0); }
};

// A file the window is given that no one may wait on: a pipe with no
// writer, one whose writer writes nothing, a device.
struct WaitCase {
    std::string name;
    bool candidates;  // given as the candidates file, else as the register
    std::function<std::string(const fs::path& dir, int& writer)> make;
    const char* said;
};

void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }

std::string Pipe(const fs::path& dir) {
    const fs::path path = dir / "pipe";
    if (::mkfifo(path.c_str(), 0600) != 0) ADD_FAILURE() << "mkfifo: " << std::strerror(errno);
    return path.string();
}

// O_RDWR opens a pipe at once, as a writer that stays and says nothing.
std::string PipeWithSilentWriter(const fs::path& dir, int& writer) {
    const std::string path = Pipe(dir);
    writer = ::open(path.c_str(), O_RDWR);
    return path;
}

class WaitFreeTest : public ScreeningWindowTest, public testing::WithParamInterface<WaitCase> {};

TEST_P(WaitFreeTest, TheWindowNeverWaitsOnAPipeOrADevice) {
    const WaitCase& c = GetParam();
    int writer = -1;
    const std::string path = c.make(scratch.Path(), writer);
    {
        const Alarm alarm(20);
        if (c.candidates) window->LoadCandidates(QString::fromStdString(path));
        else window->OpenRegister(QString::fromStdString(path));
    }
    if (writer >= 0) ::close(writer);
    EXPECT_TRUE(window->Message()->text().contains(QString::fromUtf8(c.said))) << window->Message()->text().toStdString();
    EXPECT_TRUE(window->Message()->text().contains(QString::fromStdString(path)));
    EXPECT_EQ(window->Layout()->Preview()->rowCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Files, WaitFreeTest,
    testing::Values(
        WaitCase{"RegisterPipeWithoutWriter", false, [](const fs::path& dir, int&) { return Pipe(dir); },
                 "形式を選んでください"},
        WaitCase{"RegisterPipeWithSilentWriter", false, PipeWithSilentWriter, "形式を選んでください"},
        WaitCase{"RegisterDevice", false, [](const fs::path&, int&) { return std::string("/dev/zero"); },
                 "パイプや装置からは登録簿を読めません"},
        WaitCase{"CandidatesPipeWithoutWriter", true, [](const fs::path& dir, int&) { return Pipe(dir); },
                 "パイプや装置からは候補を読めません"},
        WaitCase{"CandidatesPipeWithSilentWriter", true, PipeWithSilentWriter, "パイプや装置からは候補を読めません"},
        WaitCase{"CandidatesDevice", true, [](const fs::path&, int&) { return std::string("/dev/zero"); },
                 "パイプや装置からは候補を読めません"}),
    [](const testing::TestParamInfo<WaitCase>& row) { return row.param.name; });

// A register remembered from the last run that has since become a pipe
// neither holds up the start nor is read: the window opens, and says so.
TEST_F(ScreeningWindowTest, ARememberedRegisterThatBecameAPipeDoesNotHoldUpTheStart) {
    const fs::path registerPath = Write("register.tsv", kRegister);
    window->OpenRegister(QString::fromStdString(registerPath.string()));
    fs::remove(registerPath);
    ASSERT_EQ(::mkfifo(registerPath.c_str(), 0600), 0);
    const Alarm alarm(20);
    ScreeningWindow started(ShippedTables());
    EXPECT_EQ(started.RegisterField()->text().toStdString(), registerPath.string());
    EXPECT_TRUE(started.Message()->text().contains(QString::fromUtf8("形式を選んでください")))
        << started.Message()->text().toStdString();
}

// A pipe that no one writes to is waited on by the screen's own thread, and
// the screen stops when asked: the window stays free throughout.
TEST_F(ScreeningWindowTest, CancelStopsAScreenWaitingForAPipesWriter) {
    const Alarm alarm(30);
    TypeInto(window->CandidatesField(), QString::fromUtf8("ｶﾞｯｷｰ"));
    window->OpenRegister(QString::fromStdString(Pipe(scratch.Path())));
    QTest::mouseClick(window->ScreenButton(), Qt::LeftButton);
    ASSERT_TRUE(window->Screening()) << window->Message()->text().toStdString();
    QTest::qWait(50);
    QTest::keyClick(window.get(), Qt::Key_Escape);
    WaitForTheEnd();
    ASSERT_NE(window->Finished(), nullptr);
    EXPECT_TRUE(window->Finished()->Incomplete());
}

// ------------------------------------------------------------------ messages

struct MessageCase {
    std::string name;
    std::string registerBytes;  // nothing written when empty: the file is not there
    QString candidates;
    QString groups;
    QString expected;  // in the message
};

void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }

class MessageTest : public ScreeningWindowTest, public testing::WithParamInterface<MessageCase> {};

TEST_P(MessageTest, SaysWhatAndWhereAndKeepsWhatWasTyped) {
    const MessageCase& c = GetParam();
    const fs::path registerPath = scratch.Path() / "register.tsv";
    if (!c.registerBytes.empty()) Write("register.tsv", c.registerBytes);
    TypeInto(window->CandidatesField(), c.candidates);
    TypeInto(window->GroupsField(), c.groups);
    window->RegisterField()->setText(QString::fromStdString(registerPath.string()));
    if (!c.registerBytes.empty()) window->OpenRegister(QString::fromStdString(registerPath.string()));
    QTest::mouseClick(window->ScreenButton(), Qt::LeftButton);
    WaitForTheEnd();
    EXPECT_TRUE(window->Message()->text().contains(c.expected)) << window->Message()->text().toStdString();
    EXPECT_EQ(window->CandidatesField()->toPlainText(), c.candidates);
    EXPECT_EQ(window->GroupsField()->text(), c.groups);
    EXPECT_EQ(window->Model()->rowCount(), 0);
    EXPECT_FALSE(window->Summary()->text().contains(QString::fromUtf8("類似 0")));
}

INSTANTIATE_TEST_SUITE_P(
    Bad, MessageTest,
    testing::Values(MessageCase{"NoSuchRegister", "", QString::fromUtf8("ｶﾞｯｷｰ"), "",
                                QString::fromUtf8("register.tsv」を開けません（そのようなファイルやフォルダはありません）")},
                    MessageCase{"NeitherEncoding", "1\t\xFD\xFD\n", QString::fromUtf8("ｶﾞｯｷｰ"), "",
                                QString::fromUtf8("UTF-8 のテキストでもシフトJIS（CP932）のテキストでもありません")},
                    MessageCase{"MalformedGroupCode", "1\tｶﾞｯｷｰ\n", QString::fromUtf8("ｶﾞｯｷｰ"), "25A1",
                                "25A1"},
                    MessageCase{"AllCandidatesRefused", "1\tｶﾞｯｷｰ\n",
                                QString::fromUtf8("漢字\nｶﾞｯｷｰｶﾞｯｷｰｶﾞｯｷｰ"), "", QString::fromUtf8("全て")},
                    MessageCase{"NoCandidate", "1\tｶﾞｯｷｰ\n", "", "", QString::fromUtf8("候補")}),
    [](const testing::TestParamInfo<MessageCase>& row) { return row.param.name; });


// A database made by vorud register import, opened in the window: the
// pending and registered marks screened by application number, the ended
// one left out, as vorud screen gives them.
TEST_F(ScreeningWindowTest, ScreensARegisterDatabaseAsVorudDoes) {
    const fs::path database = ImportDatabase();
    TypeInto(window->CandidatesField(), QString::fromUtf8("ガッキー"));
    window->OpenRegister(QString::fromStdString(database.string()));
    ScreenAndWait();
    const auto vorud = Vorud("ガッキー", database, {});
    ASSERT_EQ(vorud.exitCode, 0) << vorud.err;
    std::istringstream lines(vorud.out);
    std::string line;
    std::getline(lines, line);  // the heading
    std::vector<std::string> ids;
    while (std::getline(lines, line)) ids.push_back(line.substr(line.find('\t') + 1, 10));
    EXPECT_EQ(ids, (std::vector<std::string>{"2020000001", "2020000002"}));
    const auto* model = window->Model();
    ASSERT_EQ(model->rowCount(), static_cast<int>(ids.size()))
        << window->Message()->text().toStdString() << window->Summary()->text().toStdString();
    for (int row = 0; row < model->rowCount(); ++row) {
        EXPECT_EQ(model->Text(row, screen_window::kIdColumn).toStdString(), ids[static_cast<std::size_t>(row)]);
    }
}

// Beside each reading of a database the table shows the registration number
// and the mark as written, the evidence also the codes and the data's date;
// the id is headed as the application number it is, as on the saved page.
TEST_F(ScreeningWindowTest, ShowsWhatTheDatabaseSaysOfEachMark) {
    const fs::path database = ImportDatabase();
    TypeInto(window->CandidatesField(), QString::fromUtf8("ガッキー"));
    window->OpenRegister(QString::fromStdString(database.string()));
    ScreenAndWait();
    const auto* model = window->Model();
    ASSERT_EQ(model->rowCount(), 2) << window->Message()->text().toStdString();
    const auto heading = [&](int column) { return model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(); };
    EXPECT_EQ(heading(screen_window::kIdColumn), QString::fromUtf8("出願番号"));
    EXPECT_EQ(heading(screen_window::kRegistrationColumn), QString::fromUtf8("登録番号"));
    EXPECT_EQ(heading(screen_window::kMarkWrittenColumn), QString::fromUtf8("商標"));
    EXPECT_FALSE(window->Table()->isColumnHidden(screen_window::kRegistrationColumn));
    EXPECT_FALSE(window->Table()->isColumnHidden(screen_window::kMarkWrittenColumn));
    EXPECT_EQ(model->Text(0, screen_window::kRegistrationColumn), QString::fromUtf8("6000001"));
    EXPECT_EQ(model->Text(0, screen_window::kMarkWrittenColumn), QString::fromUtf8("ガッキー商会"));
    EXPECT_EQ(model->Text(1, screen_window::kRegistrationColumn), QString());
    window->Table()->selectRow(0);
    const QLabel* facts = window->findChild<QLabel*>("markFacts");
    ASSERT_NE(facts, nullptr);
    for (const char* part : {"商標: ガッキー商会", "出願番号: 2020000001", "登録番号: 6000001",
                             "類似群コード: 24E01 25A01", "データ基準日: 2024-01-05"}) {
        EXPECT_TRUE(facts->text().contains(QString::fromUtf8(part))) << part << "\n" << facts->text().toStdString();
    }
    const fs::path saved = scratch.Path() / "database.html";
    ASSERT_TRUE(window->SaveReportTo(QString::fromStdString(saved.string()))) << window->Message()->text().toStdString();
    const std::string page = ReadFile(saved);
    for (int column = 0; column < model->columnCount(); ++column) {
        EXPECT_NE(page.find("<th>" + heading(column).toStdString() + "</th>"), std::string::npos)
            << heading(column).toStdString();
    }
    EXPECT_NE(page.find("<td>6000001</td><td>ガッキー商会</td>"), std::string::npos) << page;
}

// Only a database has statuses to choose: all of them lists the ended mark
// too, as vorud screen --status all does, and the choice is kept for the
// next window.
TEST_F(ScreeningWindowTest, ScreensEveryStatusOfADatabaseWhenAskedAndRemembersIt) {
    QCheckBox* all = window->AllStatusesBox();
    window->OpenRegister(QString::fromStdString(Write("register.tsv", kRegister).string()));
    EXPECT_FALSE(all->isEnabled()) << "an export has no statuses";
    const fs::path database = ImportDatabase();
    TypeInto(window->CandidatesField(), QString::fromUtf8("ガッキー"));
    window->OpenRegister(QString::fromStdString(database.string()));
    ASSERT_TRUE(all->isEnabled());
    QTest::mouseClick(all, Qt::LeftButton);
    ASSERT_TRUE(all->isChecked());
    ScreenAndWait();
    const auto vorud = Vorud("ガッキー", database, {"--status", "all"});
    ASSERT_EQ(vorud.exitCode, 0) << vorud.err;
    const auto* model = window->Model();
    std::vector<std::string> ids;
    for (int row = 0; row < model->rowCount(); ++row) ids.push_back(model->Text(row, screen_window::kIdColumn).toStdString());
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::string>{"2020000001", "2020000002", "2020000003"}));
    EXPECT_EQ(std::count(vorud.out.begin(), vorud.out.end(), '\n'), 4) << vorud.out;
    const fs::path saved = scratch.Path() / "all.html";
    ASSERT_TRUE(window->SaveReportTo(QString::fromStdString(saved.string()))) << window->Message()->text().toStdString();
    EXPECT_NE(ReadFile(saved).find("--status all"), std::string::npos);
    ScreeningWindow next(ShippedTables());
    EXPECT_TRUE(next.AllStatusesBox()->isChecked());
}

TEST_F(ScreeningWindowTest, SaysSoWhenTheHeaderLacksAChosenColumn) {
    const fs::path registerPath = Write("export.csv", "番号,称呼\nA1,ｶﾞｯｷｰ\n");
    TypeInto(window->CandidatesField(), QString::fromUtf8("ｶﾞｯｷｰ"));
    window->OpenRegister(QString::fromStdString(registerPath.string()));
    // The file changes under the window after its layout was proposed.
    Write("export.csv", "id,reading\nA1,ｶﾞｯｷｰ\n");
    ScreenAndWait();
    EXPECT_TRUE(window->Message()->text().contains(QString::fromUtf8("称呼"))) << window->Message()->text().toStdString();
    EXPECT_TRUE(window->Message()->text().contains(QString::fromStdString(registerPath.string())));
    EXPECT_EQ(window->Model()->rowCount(), 0);
}

TEST_F(ScreeningWindowTest, SaysSoWhenATableCannotBeRead) {
    // A kana table that is not there: every kana lookup fails.
    ScreeningWindow broken(std::make_shared<const engine::LoadedTables>(
        engine::LoadedTables::FromBytes(std::nullopt, std::string_view("x\n"))));
    const fs::path registerPath = Write("register.tsv", kRegister);
    broken.CandidatesField()->setPlainText(QString::fromUtf8("ｶﾞｯｷｰ"));
    broken.OpenRegister(QString::fromStdString(registerPath.string()));
    broken.StartScreen();
    for (int i = 0; i < 6000 && broken.Screening(); ++i) QTest::qWait(10);
    QTest::qWait(20);
    EXPECT_TRUE(broken.Message()->text().contains("kesvoaiu.dat")) << broken.Message()->text().toStdString();
    EXPECT_EQ(broken.Model()->rowCount(), 0);
    EXPECT_EQ(broken.CandidatesField()->toPlainText(), QString::fromUtf8("ｶﾞｯｷｰ"));
}

// ------------------------------------------------------------------- reports

struct ReportCase {
    std::string name;
    std::string fileName;
    QString candidates;
    std::vector<std::string> vorudOptions;
};

void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.name; }

class SavedReportTest : public ScreeningWindowTest, public testing::WithParamInterface<ReportCase> {};

// The date line aside: when each was written.
std::string WithoutDate(const std::string& page) {
    std::istringstream lines(page);
    std::string kept;
    std::string line;
    while (std::getline(lines, line)) {
        if (line.find("<th>Date</th>") == std::string::npos && line.find("<th>作成日時</th>") == std::string::npos) {
            kept += line + "\n";
        }
    }
    return kept;
}

TEST_P(SavedReportTest, EqualsWhatVorudWritesForTheSameSettings) {
    const ReportCase& c = GetParam();
    const fs::path registerPath = Write("register.tsv", kRegister);
    window->CandidatesField()->setPlainText(c.candidates);
    window->OpenRegister(QString::fromStdString(registerPath.string()));
    ScreenAndWait();
    const fs::path saved = scratch.Path() / c.fileName;
    ASSERT_TRUE(window->SaveReportTo(QString::fromStdString(saved.string()))) << window->Message()->text().toStdString();
    std::vector<std::string> options = c.vorudOptions;
    for (const char* option : {"--header", "--id-column", "登録番号", "--reading-column", "称呼",
                                     "--groups-column", "類似群コード"}) {
        options.push_back(option);
    }
    const auto vorud = Vorud(c.candidates.toStdString(), registerPath, options);
    ASSERT_EQ(vorud.exitCode, 0) << vorud.err;
    if (c.fileName.ends_with(".csv")) EXPECT_EQ(ReadFile(saved), vorud.out);
    else EXPECT_EQ(WithoutDate(ReadFile(saved)), WithoutDate(vorud.out));
}

// Whole readings only and every mark listed: the page says the conditions
// in the words and the order vorud's page does for --whole --all.
TEST_F(ScreeningWindowTest, SavesThePagesConditionsAsVorudStatesThem) {
    const fs::path registerPath = Write("register.tsv", kRegister);
    window->CandidatesField()->setPlainText(QString::fromUtf8("ガッキー"));
    window->OpenRegister(QString::fromStdString(registerPath.string()));
    window->PartsBox()->setChecked(false);
    window->ListedBox()->setCurrentIndex(static_cast<int>(screen_window::ListedMarks::All));
    ScreenAndWait();
    const fs::path saved = scratch.Path() / "whole.html";
    ASSERT_TRUE(window->SaveReportTo(QString::fromStdString(saved.string()))) << window->Message()->text().toStdString();
    const auto vorud = Vorud("ガッキー", registerPath,
                             {"--format", "html", "--verbose", "--whole", "--all", "--header", "--id-column", "登録番号",
                              "--reading-column", "称呼", "--groups-column", "類似群コード"});
    ASSERT_EQ(vorud.exitCode, 0) << vorud.err;
    EXPECT_NE(vorud.out.find("判断したすべての商標を表示、称呼の全体のみ判断"), std::string::npos);
    EXPECT_EQ(WithoutDate(ReadFile(saved)), WithoutDate(vorud.out));
}

// Several candidates, one refused: the CSV gains a candidate column, as
// vorud's does for a candidates file, and the refused one has no rows.
TEST_F(ScreeningWindowTest, SavesTheCsvOfSeveralCandidatesAsVorudDoesForACandidatesFile) {
    const fs::path registerPath = Write("register.tsv", kRegister);
    const fs::path names = Write("names.txt", "ガッキー\n漢字\nﾀｯｷｰ\n");
    window->CandidatesField()->setPlainText(QString::fromUtf8("ガッキー\n漢字\nﾀｯｷｰ"));
    window->OpenRegister(QString::fromStdString(registerPath.string()));
    ScreenAndWait();
    const fs::path saved = scratch.Path() / "several.csv";
    ASSERT_TRUE(window->SaveReportTo(QString::fromStdString(saved.string()))) << window->Message()->text().toStdString();
    const fs::path before = fs::current_path();
    fs::current_path(SHIPPED_DATA_DIR);
    const auto vorud = RunProgram(VORUD_PATH, {"screen", "--fold", "--pad", "--format", "csv", "--excel", "--candidates",
                                               names.string(), "--header", "--id-column", "登録番号", "--reading-column",
                                               "称呼", "--groups-column", "類似群コード", registerPath.string()});
    fs::current_path(before);
    ASSERT_EQ(vorud.exitCode, 0) << vorud.err;
    EXPECT_EQ(ReadFile(saved), vorud.out);
    EXPECT_NE(vorud.out.find("ﾀｯｷｰ"), std::string::npos);
}

// The table and the saved page name each column alike: a heading of the
// window that the page does not use would name one thing two ways.
TEST_F(ScreeningWindowTest, TheTableIsHeadedAsTheSavedPage) {
    window->CandidatesField()->setPlainText(QString::fromUtf8("ガッキー\nﾀｯｷｰ"));
    window->OpenRegister(QString::fromStdString(Write("register.tsv", kRegister).string()));
    ScreenAndWait();
    const fs::path saved = scratch.Path() / "several.html";
    ASSERT_TRUE(window->SaveReportTo(QString::fromStdString(saved.string()))) << window->Message()->text().toStdString();
    const std::string page = ReadFile(saved);
    for (int column = 0; column < window->Model()->columnCount(); ++column) {
        if (window->Table()->isColumnHidden(column)) continue;  // the facts of a register that has none
        const std::string heading =
            window->Model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString().toStdString();
        EXPECT_NE(page.find("<th>" + heading + "</th>"), std::string::npos) << heading;
    }
}

TEST_F(ScreeningWindowTest, SaysSoWhenTheRegisterIsADirectory) {
    TypeInto(window->CandidatesField(), QString::fromUtf8("ｶﾞｯｷｰ"));
    window->RegisterField()->setText(QString::fromStdString(scratch.Path().string()));
    QTest::mouseClick(window->ScreenButton(), Qt::LeftButton);
    WaitForTheEnd();
    EXPECT_TRUE(window->Message()->text().contains(QString::fromStdString(scratch.Path().string())))
        << window->Message()->text().toStdString();
    EXPECT_EQ(window->Model()->rowCount(), 0);
}

// A report is never saved over the files it was made from, under whatever
// name leads to them; they are left as they were, and the message says why.
struct InputFileCase {
    std::string name;
    // The name the report is saved under, made in the scratch directory
    // beside register.tsv and names.txt.
    std::function<fs::path(const fs::path& dir)> target;
    const char* said;
};

void PrintTo(const InputFileCase& c, std::ostream* os) { *os << c.name; }

class InputFileSaveTest : public ScreeningWindowTest, public testing::WithParamInterface<InputFileCase> {};

TEST_P(InputFileSaveTest, RefusesToReplaceAFileTheScreenReadFrom) {
    const InputFileCase& c = GetParam();
    const fs::path names = Write("names.txt", "ガッキー\n");
    window->LoadCandidates(QString::fromStdString(names.string()));
    window->OpenRegister(QString::fromStdString(Write("register.tsv", kRegister).string()));
    ScreenAndWait();
    const fs::path target = c.target(scratch.Path());
    EXPECT_FALSE(window->SaveReportTo(QString::fromStdString(target.string())));
    EXPECT_TRUE(window->Message()->text().contains(QString::fromUtf8(c.said))) << window->Message()->text().toStdString();
    EXPECT_EQ(ReadFile(scratch.Path() / "register.tsv"), kRegister);
    EXPECT_EQ(ReadFile(names), "ガッキー\n");
    for (const auto& entry : fs::directory_iterator(scratch.Path())) {
        EXPECT_EQ(entry.path().string().find(".partial"), std::string::npos) << entry.path();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, InputFileSaveTest,
    testing::Values(
        InputFileCase{"TheRegister", [](const fs::path& dir) { return dir / "register.tsv"; }, "調査した登録簿です"},
        InputFileCase{"TheRegisterByAnotherPath", [](const fs::path& dir) { return dir / "." / "register.tsv"; },
                      "調査した登録簿です"},
        InputFileCase{"AHardLinkToTheRegister",
                      [](const fs::path& dir) {
                          fs::create_hard_link(dir / "register.tsv", dir / "report.html");
                          return dir / "report.html";
                      },
                      "調査した登録簿です"},
        InputFileCase{"ASymbolicLinkToTheRegister",
                      [](const fs::path& dir) {
                          fs::create_symlink(dir / "register.tsv", dir / "report.html");
                          return dir / "report.html";
                      },
                      "調査した登録簿です"},
        InputFileCase{"TheCandidatesFile", [](const fs::path& dir) { return dir / "names.txt"; }, "候補のファイルです"}),
    [](const testing::TestParamInfo<InputFileCase>& row) { return row.param.name; });

// Whatever waits at the name the report was once written under first (a
// link to the register planted there, a file left over) is not written
// through nor removed: the report is written to a file made afresh.
TEST_F(ScreeningWindowTest, APlantedLinkBesideTheReportDoesNotRedirectIt) {
    const fs::path registerPath = ScreenWritten(kRegister, QString::fromUtf8("ガッキー"));
    const fs::path saved = scratch.Path() / "out.html";
    fs::create_symlink(registerPath, scratch.Path() / "out.html.partial");
    ASSERT_TRUE(window->SaveReportTo(QString::fromStdString(saved.string()))) << window->Message()->text().toStdString();
    EXPECT_EQ(ReadFile(registerPath), kRegister);
    EXPECT_TRUE(fs::is_symlink(scratch.Path() / "out.html.partial"));
    EXPECT_FALSE(fs::is_symlink(saved));
    EXPECT_NE(ReadFile(saved).find("<html"), std::string::npos);
    struct stat status{};
    ASSERT_EQ(::stat(saved.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0644u);
}

INSTANTIATE_TEST_SUITE_P(
    Saved, SavedReportTest,
    testing::Values(ReportCase{"Csv", "report.csv", QString::fromUtf8("ガッキー"),
                               {"--format", "csv", "--excel"}},
                    // The window keeps the lines not judged, and its page lists
                    // them, as vorud's does with --verbose.
                    ReportCase{"Html", "report.html", QString::fromUtf8("ガッキー"), {"--format", "html", "--verbose"}}),
    [](const testing::TestParamInfo<ReportCase>& row) { return row.param.name; });

// The button opens the box on the field's marks; what is ticked there
// becomes the field's candidates.
TEST_F(ScreeningWindowTest, MakesReadingsOfTheMarksAsWrittenIntoTheCandidates) {
    window->CandidatesField()->setPlainText(QString::fromUtf8("URBAN"));
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* box = dynamic_cast<screen_window::WrittenReadingsDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen = true;
        box->List()->topLevelItem(0)->child(1)->setCheckState(0, Qt::Unchecked);
        box->accept();
    });
    auto* button = window->findChild<QPushButton*>("makeReadings");
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(seen);
    EXPECT_EQ(window->CandidatesField()->toPlainText().toStdString(), "ｱｰﾊﾞﾝ");
}

}  // namespace
