// vorud screen --matter and vorud matter, run as processes: a matter from
// its first screen to the client's report, and the matters it refuses.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/run_program.h"
#include "tests/support/sample_tables.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/split_text.h"

namespace {

using testing_support::ProgramResult;
using testing_support::RunProgram;
using testing_support::SampleTables;
using testing_support::ScratchDirectory;
using testing_support::Split;

ProgramResult Vorud(const std::vector<std::string>& arguments) { return RunProgram(VORUD_PATH, arguments); }

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The id and change of each TSV line of `vorud matter show`.
std::vector<std::string> IdsAndChanges(const std::string& out) {
    std::vector<std::string> shown;
    for (const std::string& line : Split(out, '\n')) {
        if (line.empty()) continue;
        const std::vector<std::string> fields = Split(line, '\t');
        shown.push_back(fields.at(1) + (fields.at(9).empty() ? "" : " " + fields.at(9)));
    }
    return shown;
}

class VorudMatterTest : public testing::Test {
protected:
    void SetUp() override {
        dir_.WriteFile("kesvoaiu.dat", SampleTables::Kana().Text());
        dir_.WriteFile("kesvoabc.dat", SampleTables::Alphabet().Text());
        dir_.WriteFile("2026-12.tsv", "A1\tｶﾞｯｷｰ\nA2\tｶﾞﾂｷｰ\nA3\tｻｸﾗ\nA4\tｶﾞｯｷｲ\n");
        // A4 withdrawn, A5 filed.
        dir_.WriteFile("2027-01.tsv", "A1\tｶﾞｯｷｰ\nA2\tｶﾞﾂｷｰ\nA3\tｻｸﾗ\nA5\tｶﾞﾂｷｲ\n");
    }

    ScratchDirectory dir_;
};

TEST_F(VorudMatterTest, AMatterFromItsFirstScreenThroughAWatchRunToTheReport) {
    const ProgramResult screened = Vorud({"screen", "--matter", "case.ruzm", "ｶﾞｯｷｰ", "2026-12.tsv"});
    ASSERT_EQ(screened.exitCode, 0) << screened.err;
    EXPECT_EQ(Split(screened.out, '\n').size(), 4u) << "the screen's own report, its heading and three marks: " << screened.out;
    EXPECT_EQ(IdsAndChanges(Vorud({"matter", "show", "case.ruzm"}).out), (std::vector<std::string>{"A1", "A2", "A4"}));

    ASSERT_EQ(Vorud({"matter", "review", "case.ruzm", "A2", "要検討", "--note", "語頭音が同じ"}).exitCode, 0);
    ASSERT_EQ(Vorud({"matter", "review", "case.ruzm", "A4", "clear", "--note", "指定商品が異なる"}).exitCode, 0);
    ASSERT_EQ(Vorud({"matter", "header", "case.ruzm", "--client", "株式会社ルゾフ", "--conclusion", "登録の見込みは高い"})
                  .exitCode,
              0);

    const ProgramResult rerun = Vorud({"matter", "rerun", "case.ruzm", "2027-01.tsv"});
    ASSERT_EQ(rerun.exitCode, 0) << rerun.err;
    EXPECT_EQ(IdsAndChanges(rerun.out), (std::vector<std::string>{"A5 新規", "A4 消滅"}));
    EXPECT_NE(rerun.err.find("vorud matter: run 2: 1 new, 1 gone\n"), std::string::npos) << rerun.err;

    const ProgramResult shown = Vorud({"matter", "show", "case.ruzm"});
    EXPECT_EQ(IdsAndChanges(shown.out), (std::vector<std::string>{"A1", "A2", "A5 新規", "A4 消滅"}));
    EXPECT_NE(shown.out.find("\t要検討\t語頭音が同じ\t"), std::string::npos) << "kept through the run";

    const ProgramResult page = Vorud({"matter", "report", "case.ruzm"});
    ASSERT_EQ(page.exitCode, 0) << page.err;
    for (const char* expected : {"株式会社ルゾフ", "語頭音が同じ", "指定商品が異なる", "登録の見込みは高い", "2027-01.tsv",
                                 "新規 1 件、消滅 1 件", "<td class=\"change\">新規</td>", "<td class=\"change\">消滅</td>"}) {
        EXPECT_NE(page.out.find(expected), std::string::npos) << expected;
    }
    const ProgramResult csv = Vorud({"matter", "report", "case.ruzm", "--format", "csv"});
    EXPECT_NE(csv.out.find(",消滅,問題なし,指定商品が異なる,"), std::string::npos) << csv.out;
}

TEST_F(VorudMatterTest, ARunWithOtherSettingsOrCandidatesIsRefusedAndTheMatterKept) {
    ASSERT_EQ(Vorud({"screen", "--matter", "case.ruzm", "ｶﾞｯｷｰ", "2026-12.tsv"}).exitCode, 0);
    const std::string before = Bytes("case.ruzm");
    const ProgramResult padded = Vorud({"screen", "--pad", "--matter", "case.ruzm", "ｶﾞｯｷｰ", "2027-01.tsv"});
    EXPECT_EQ(padded.exitCode, 64);
    EXPECT_EQ(padded.err,
              "vorud screen: 'case.ruzm' was screened with other settings (pad); screen into a new matter, or run "
              "'vorud matter rerun'\n");
    EXPECT_EQ(padded.out, "");
    const ProgramResult other = Vorud({"screen", "--matter", "case.ruzm", "ｻｸﾗ", "2027-01.tsv"});
    EXPECT_EQ(other.exitCode, 64);
    EXPECT_EQ(other.err, "vorud screen: 'case.ruzm' holds other candidates; screen into a new matter\n");
    EXPECT_EQ(Bytes("case.ruzm"), before);
}

TEST_F(VorudMatterTest, AFileThatIsNoMatterIsNeverWritten) {
    dir_.WriteFile("notes.txt", "the user's own notes\n");
    const ProgramResult screened = Vorud({"screen", "--matter", "notes.txt", "ｶﾞｯｷｰ", "2026-12.tsv"});
    EXPECT_EQ(screened.exitCode, 65);
    EXPECT_EQ(screened.err, "vorud screen: notes.txt: not a matter file\n");
    EXPECT_EQ(Vorud({"matter", "review", "notes.txt", "A1", "clear"}).exitCode, 65);
    EXPECT_EQ(Bytes("notes.txt"), "the user's own notes\n");
    ASSERT_EQ(Vorud({"screen", "--matter", "case.ruzm", "ｶﾞｯｷｰ", "2026-12.tsv"}).exitCode, 0);
    const std::string whole = Bytes("case.ruzm");
    dir_.WriteFile("cut.ruzm", whole.substr(0, whole.size() / 2));
    const ProgramResult cut = Vorud({"matter", "show", "cut.ruzm"});
    EXPECT_EQ(cut.exitCode, 65);
    EXPECT_NE(cut.err.find("vorud matter: cut.ruzm: the matter is damaged or cut short (left as it is)"),
              std::string::npos)
        << cut.err;
    EXPECT_EQ(Bytes("cut.ruzm"), whole.substr(0, whole.size() / 2));
}

TEST_F(VorudMatterTest, AMatterOpenElsewhereIsToldAndLeftAlone) {
    ASSERT_EQ(Vorud({"screen", "--matter", "case.ruzm", "ｶﾞｯｷｰ", "2026-12.tsv"}).exitCode, 0);
    const int held = ::open("case.ruzm", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    const ProgramResult review = Vorud({"matter", "review", "case.ruzm", "A1", "clear"});
    EXPECT_EQ(review.exitCode, 75);
    EXPECT_EQ(review.err, "vorud matter: case.ruzm: the matter is open in another window or program\n");
    EXPECT_EQ(Vorud({"matter", "rerun", "case.ruzm"}).exitCode, 75);
    ::close(held);
    EXPECT_EQ(Vorud({"matter", "review", "case.ruzm", "A1", "clear"}).exitCode, 0);
}

TEST_F(VorudMatterTest, AReviewNamesAHitOfTheLastRunAndAState) {
    ASSERT_EQ(Vorud({"screen", "--matter", "case.ruzm", "ｶﾞｯｷｰ", "2026-12.tsv"}).exitCode, 0);
    const ProgramResult missing = Vorud({"matter", "review", "case.ruzm", "A3", "clear"});
    EXPECT_EQ(missing.exitCode, 65);
    EXPECT_EQ(missing.err, "vorud matter: no hit 'A3' in the last run of 'case.ruzm'\n");
    const ProgramResult state = Vorud({"matter", "review", "case.ruzm", "A1", "maybe"});
    EXPECT_EQ(state.exitCode, 64);
    EXPECT_NE(state.err.find("vorud matter: no review state 'maybe'\n"), std::string::npos);
    // A note given once stays when only the state changes.
    ASSERT_EQ(Vorud({"matter", "review", "case.ruzm", "A1", "consider", "--note", "外観も近い"}).exitCode, 0);
    ASSERT_EQ(Vorud({"matter", "review", "case.ruzm", "A1", "除外"}).exitCode, 0);
    EXPECT_NE(Vorud({"matter", "show", "case.ruzm"}).out.find("\t除外\t外観も近い\t"), std::string::npos);
}

// A screen into a matter keeps the readings it left unjudged for the
// matter's report, as many as the window lists, the rest counted, while the
// screen's own report stays as it is without the matter.
TEST_F(VorudMatterTest, TheReportListsTheReadingsLeftUnjudgedAsFarAsTheWindowDoes) {
    std::string lines = "A1\tｶﾞｯｷｰ\nA2\tSONY\nA3\t\n";
    for (int i = 0; i < 1000; ++i) lines += "B" + std::to_string(i) + "\tｶﾞｯ\n";
    dir_.WriteFile("faulty.tsv", lines);
    const ProgramResult alone = Vorud({"screen", "--format", "html", "ｶﾞｯｷｰ", "faulty.tsv"});
    const ProgramResult into = Vorud({"screen", "--format", "html", "--matter", "case.ruzm", "ｶﾞｯｷｰ", "faulty.tsv"});
    ASSERT_EQ(into.exitCode, 0) << into.err;
    const auto undated = [](std::string page) {
        const std::size_t date = page.find("<time");
        return date == std::string::npos ? page : page.erase(date, page.find("</time>", date) - date);
    };
    EXPECT_EQ(undated(into.out), undated(alone.out)) << "the lines are listed on the screen's page only with --verbose";
    EXPECT_EQ(into.err, alone.err);

    const ProgramResult page = Vorud({"matter", "report", "case.ruzm"});
    ASSERT_EQ(page.exitCode, 0) << page.err;
    const std::size_t section = page.out.find("<h2>判断できない行</h2>");
    ASSERT_NE(section, std::string::npos) << page.out;
    for (const char* shown : {"<td class=\"n\">2</td><td>A2</td><td>SONY</td><td>カタカナでもローマ字でもない称呼",
                              "<td class=\"n\">3</td><td></td><td></td><td>称呼がない行</td>",
                              "<td>B997</td>", "<td colspan=\"4\">ほか 2 行 (一覧は初めの 1000 行まで)</td>"}) {
        EXPECT_NE(page.out.find(shown, section), std::string::npos) << shown;
    }
    EXPECT_EQ(page.out.find("<td>B998</td>"), std::string::npos) << "beyond the list";
}

// A scheduled watch: the re-run's exit status tells whether anything is new
// or gone, and its output is empty when nothing is.
TEST_F(VorudMatterTest, AWatchRunExitsThreeWhenAHitIsNewOrGone) {
    ASSERT_EQ(Vorud({"screen", "--matter", "case.ruzm", "ｶﾞｯｷｰ", "2026-12.tsv"}).exitCode, 0);
    const ProgramResult changed = Vorud({"matter", "rerun", "--exit-changed", "case.ruzm", "2027-01.tsv"});
    EXPECT_EQ(changed.exitCode, 3) << changed.err;
    EXPECT_EQ(IdsAndChanges(changed.out), (std::vector<std::string>{"A5 新規", "A4 消滅"}));
    const ProgramResult same = Vorud({"matter", "rerun", "--exit-changed", "case.ruzm"});
    EXPECT_EQ(same.exitCode, 0) << same.err;
    EXPECT_EQ(same.out, "");
    EXPECT_NE(same.err.find("vorud matter: run 3: 0 new, 0 gone\n"), std::string::npos) << same.err;
    const ProgramResult runs = Vorud({"matter", "show", "--runs", "case.ruzm"});
    ASSERT_EQ(runs.exitCode, 0) << runs.err;
    const std::vector<std::string> rows = Split(runs.out, '\n');
    ASSERT_EQ(rows.size(), 3u) << runs.out;
    const std::vector<std::string> third = Split(rows[2], '\t');
    ASSERT_EQ(third.size(), 11u) << rows[2];
    EXPECT_EQ(third[0], "3");
    EXPECT_EQ(third[2], (std::filesystem::current_path() / "2027-01.tsv").string());
    EXPECT_EQ(third[3], "70");
    EXPECT_EQ(third[5], "") << "a register file states no date";
    const ProgramResult json = Vorud({"matter", "show", "--runs", "--format", "json", "case.ruzm"});
    EXPECT_NE(json.out.find("{\"run\":1,\"date\":\""), std::string::npos) << json.out;
    EXPECT_NE(json.out.find("\"size\":70,"), std::string::npos) << json.out;
}

// A basic-items row of the office's t_basic_item_art, updated on `updated`;
// ended with a final disposal code when one is given.
std::string BasicItemsRow(const std::string& management, const std::string& application, const std::string& updated,
                          const std::string& finalCode = "") {
    std::vector<std::string> fields(30);
    fields[0] = "0";
    fields[1] = management;
    fields[17] = finalCode;
    fields[3] = application;
    fields[4] = "0000000";
    fields[14] = "20200401";
    fields[18] = fields[26] = fields[29] = "00000000";
    fields[25] = updated;
    std::string line = fields[0];
    for (std::size_t i = 1; i < fields.size(); ++i) line += "\t" + fields[i];
    return line + "\n";
}

// A run on a register database states the date of its data, and a re-run
// screens the database again rather than reading its bytes as a register.
TEST_F(VorudMatterTest, ARunOnARegisterDatabaseRecordsTheDateOfItsData) {
    std::filesystem::create_directories(dir_.Path() / "full");
    dir_.WriteFile("full/t_basic_item_art.tsv",
                   BasicItemsRow("1", "2020000001", "20261228") + BasicItemsRow("2", "2020000002", "20261201", "A01"));
    dir_.WriteFile("full/t_dsgnt_art.tsv", "0\t2020000001\t\t\t1\tガッキー\n0\t2020000002\t\t\t1\tガッキ\n");
    ASSERT_EQ(Vorud({"register", "import", "r.db", "full"}).exitCode, 0);
    const ProgramResult screened = Vorud({"screen", "--fold", "--matter", "case.ruzm", "ｶﾞｯｷｰ", "r.db"});
    ASSERT_EQ(screened.exitCode, 0) << screened.err;
    const ProgramResult runs = Vorud({"matter", "show", "--runs", "case.ruzm"});
    EXPECT_NE(runs.out.find("\t2026-12-28\t"), std::string::npos) << runs.out;
    EXPECT_NE(Vorud({"matter", "report", "case.ruzm"}).out.find("<tr><th>登録簿のデータ日付</th><td>2026-12-28</td></tr>"),
              std::string::npos);
    const ProgramResult rerun = Vorud({"matter", "rerun", "case.ruzm"});
    EXPECT_EQ(rerun.exitCode, 0) << rerun.err;
    EXPECT_EQ(rerun.out, "") << "the same mark found again";
    EXPECT_EQ(IdsAndChanges(Vorud({"matter", "show", "case.ruzm"}).out), (std::vector<std::string>{"2020000001"}));
}

// A matter of all the marks of a register database, the ended ones too, is
// re-run on all of them, and takes no run of the marks considered alone.
TEST_F(VorudMatterTest, AMatterOfAllTheMarksOfADatabaseIsRerunOnAllOfThem) {
    std::filesystem::create_directories(dir_.Path() / "full");
    dir_.WriteFile("full/t_basic_item_art.tsv",
                   BasicItemsRow("1", "2020000001", "20261228") + BasicItemsRow("2", "2020000002", "20261201", "A01"));
    dir_.WriteFile("full/t_dsgnt_art.tsv", "0\t2020000001\t\t\t1\tガッキー\n0\t2020000002\t\t\t1\tガッキ\n");
    ASSERT_EQ(Vorud({"register", "import", "r.db", "full"}).exitCode, 0);
    const ProgramResult all = Vorud({"screen", "--fold", "--status", "all", "--matter", "all.ruzm", "ｶﾞｯｷｰ", "r.db"});
    ASSERT_EQ(all.exitCode, 0) << all.err;
    const std::vector<std::string> both{"2020000001", "2020000002"};
    EXPECT_EQ(IdsAndChanges(Vorud({"matter", "show", "all.ruzm"}).out), both);
    const ProgramResult rerun = Vorud({"matter", "rerun", "--exit-changed", "all.ruzm"});
    EXPECT_EQ(rerun.exitCode, 0) << rerun.err;
    EXPECT_EQ(IdsAndChanges(Vorud({"matter", "show", "all.ruzm"}).out), both) << "the ended mark is no 消滅";
    const ProgramResult considered = Vorud({"screen", "--fold", "--matter", "all.ruzm", "ｶﾞｯｷｰ", "r.db"});
    EXPECT_EQ(considered.exitCode, 64);
    EXPECT_NE(considered.err.find("was screened with other settings (marks)"), std::string::npos) << considered.err;
    EXPECT_NE(Vorud({"matter", "report", "all.ruzm"}).out.find("登録簿データベースの全ての商標"), std::string::npos);
}

}  // namespace
