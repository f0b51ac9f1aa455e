// vorud register as a process: imports with refused rows, strict runs and
// files named wrongly, info and export, a register screened against the
// export of the state its files give, and an import killed half-way.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "tests/support/run_program.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/split_text.h"
#include "tools/office_files_generator.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ProgramResult;
using testing_support::ScratchDirectory;
using testing_support::Split;

ProgramResult Vorud(const std::vector<std::string>& arguments) {
    return testing_support::RunProgram(VORUD_PATH, arguments);
}

std::string ReadFile(const fs::path& path) {
    std::string text;
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        char block[65536];
        for (std::size_t n; (n = std::fread(block, 1, sizeof block, file)) > 0;) text.append(block, n);
        std::fclose(file);
    }
    return text;
}

class VorudRegisterTest : public testing::Test {
protected:
    void Write(const std::string& path, const std::string& text) {
        if (fs::path(path).has_parent_path()) fs::create_directories(fs::path(path).parent_path());
        dir_.WriteFile(path, text);
    }
    ScratchDirectory dir_;
};

TEST_F(VorudRegisterTest, ImportTellsEachRefusedRowWithFileAndLineAndKeepsTheRest) {
    Write("full/t_dsgnt_art.tsv",
          "0\t2020000001\t\t\t1\tサクラ\n0\t2020000002\t\t\t1\tsakura\n0\t202000003\t\t\t1\tモミジ\n");
    const ProgramResult imported = Vorud({"register", "import", "r.db", "full"});
    EXPECT_EQ(imported.exitCode, 0) << imported.err;
    EXPECT_EQ(imported.err,
              "vorud register import: full/t_dsgnt_art.tsv:2: reading 'sakura' is not full-width katakana\n"
              "vorud register import: full/t_dsgnt_art.tsv:3: application number '202000003' is not ten digits\n"
              "vorud register import: run 1: 1 files, 1 added, 0 replaced, 0 deleted, 2 refused\n");
    const ProgramResult exported = Vorud({"register", "export", "--status", "all", "r.db"});
    EXPECT_EQ(exported.exitCode, 0) << exported.err;
    EXPECT_EQ(exported.out, "出願番号\t称呼\t類似群コード\t登録番号\t商標\n2020000001\tサクラ\t\t\t\n");
    const ProgramResult twice = Vorud({"register", "import", "r.db", "full"});
    EXPECT_EQ(twice.exitCode, 0);
    EXPECT_EQ(twice.err, "vorud register import: full/t_dsgnt_art.tsv: applied before; skipped\n"
                         "vorud register import: every file was applied before; nothing changed\n");
}

TEST_F(VorudRegisterTest, StrictRefusesTheRunAndLeavesTheRegisterAsItWas) {
    Write("full/t_dsgnt_art.tsv", "0\t2020000001\t\t\t1\tサクラ\n");
    ASSERT_EQ(Vorud({"register", "import", "r.db", "full"}).exitCode, 0);
    const std::string before = Vorud({"register", "export", "--status", "all", "r.db"}).out;
    Write("day/upd_t_dsgnt_art.tsv", "1\t2020000001\t\t\t1\t\n0\t2020000001\t\t\t2\tX\n");
    const ProgramResult strict = Vorud({"register", "import", "--strict", "r.db", "day"});
    EXPECT_EQ(strict.exitCode, 65);
    EXPECT_EQ(strict.err, "vorud register import: day/upd_t_dsgnt_art.tsv:2: reading 'X' is not full-width katakana\n"
                          "vorud register import: --strict: a row was refused; nothing was imported\n");
    EXPECT_EQ(Vorud({"register", "export", "--status", "all", "r.db"}).out, before);
}

// A register read through a pipe is not looked into for a database's first
// bytes: they would be gone for the screen.
TEST_F(VorudRegisterTest, ARegisterThroughAPipeLosesNoLineToTheLookForADatabase) {
    const std::string script = std::string("printf 'R1\\tｱｲｳ\\nR2\\tｱｲｳ\\n' | '") + VORUD_PATH +
                               "' screen -C '" + SHIPPED_DATA_DIR + "' ｱｲｳ /dev/stdin";
    const ProgramResult piped = testing_support::RunProgram("/bin/sh", {"-c", script});
    EXPECT_EQ(piped.exitCode, 0) << piped.err;
    EXPECT_EQ(Split(piped.out, '\n').size(), 3u) << piped.out;
    EXPECT_NE(piped.out.find("\tR1\t"), std::string::npos) << piped.out;
}

struct UsageCase {
    std::string name;
    std::vector<std::string> arguments;
    int exitCode;
    std::string message;  // the first line of standard error
};

void PrintTo(const UsageCase& c, std::ostream* os) { *os << c.name; }

class RegisterUsageTest : public VorudRegisterTest, public testing::WithParamInterface<UsageCase> {};

TEST_P(RegisterUsageTest, FailsWithItsMessageAndExitCode) {
    Write("notes.txt", "0\t2020000001\t\t\t1\tサクラ\n");
    Write("notes/t_dsgnt_art.tsv", "0\t2020000001\t\t\t1\tサクラ\n");
    Write("empty/readme", "");
    Write("text.db", std::string(300, 'x'));
    const UsageCase& c = GetParam();
    const ProgramResult result = Vorud(c.arguments);
    EXPECT_EQ(result.exitCode, c.exitCode) << result.err;
    EXPECT_EQ(Split(result.err, '\n').at(0), c.message);
    EXPECT_FALSE(fs::exists("absent.db")) << "a register that is read is never made";
}

INSTANTIATE_TEST_SUITE_P(
    Mistakes, RegisterUsageTest,
    testing::Values(
        UsageCase{"NoTask", {"register"}, 64, "vorud register: A subcommand is required"},
        UsageCase{"ImportWithoutFiles", {"register", "import", "r.db"}, 64, "vorud register: PATH is required"},
        UsageCase{"FileOfNoTable", {"register", "import", "r.db", "notes.txt"}, 65,
                  "vorud register import: 'notes.txt' is named as no office table file (t_dsgnt_art.tsv, "
                  "upd_t_dsgnt_art.tsv, ...)"},
        UsageCase{"FolderWithoutTables", {"register", "import", "r.db", "empty"}, 65,
                  "vorud register import: 'empty' holds no office table file (t_dsgnt_art.tsv, upd_t_dsgnt_art.tsv, ...)"},
        UsageCase{"MissingFile", {"register", "import", "r.db", "gone/t_dsgnt_art.tsv"}, 66,
                  "vorud register import: 'gone/t_dsgnt_art.tsv': No such file or directory"},
        UsageCase{"InfoOfNoFile", {"register", "info", "absent.db"}, 66, "vorud register info: 'absent.db': no such file"},
        UsageCase{"ExportOfNoDatabase", {"register", "export", "text.db"}, 66,
                  "vorud register export: 'text.db': file is not a database"},
        UsageCase{"ImportIntoNoDatabase", {"register", "import", "text.db", "notes/t_dsgnt_art.tsv"}, 66,
                  "vorud register import: 'text.db': file is not a database; nothing was imported"},
        UsageCase{"StatusOfAnExport", {"screen", "--status", "all", "ｱ", "notes.txt"}, 64,
                  "vorud screen: --status goes with a register database"},
        UsageCase{"ExportOfUnknownStatus", {"register", "export", "--status", "some", "r.db"}, 64,
                  "vorud register: --status: some not in {current,all}"}),
    [](const testing::TestParamInfo<UsageCase>& row) { return row.param.name; });

// The state the generated files give, built here from their rows alone: the
// export a register of them must give.
class ExpectedRegister {
public:
    void ReadFolder(const fs::path& folder) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            std::string name = entry.path().filename().string();
            if (name.starts_with("upd_")) name.erase(0, 4);
            const std::string text = ReadFile(entry.path());
            for (const std::string& line : Split(text, '\n')) {
                if (line.starts_with("add_del_id")) continue;
                Apply(name, Split(line + "\t", '\t'));
            }
        }
    }

    // With `all`, every mark; else the pending and those in force.
    std::string Export(bool all) const {
        std::string date;
        for (const auto& [management, basic] : basic_) date = std::max(date, basic[25]);
        std::set<std::string> marks;
        for (const auto& [key, reading] : readings_) marks.insert(std::get<0>(key));
        std::string text = "出願番号\t称呼\t類似群コード\t登録番号\t商標\n";
        for (const std::string& mark : marks) {
            const std::vector<std::string>* basic = BasicOf(mark);
            if (!all && !Considered(basic, date)) continue;
            std::string codes;
            for (const auto& [key, field] : classes_) {
                if (std::get<0>(key) != mark) continue;
                std::string bare;
                for (const char c : field) {
                    if (c != ' ') bare += c;
                }
                for (std::size_t i = 0; i + 5 <= bare.size(); i += 5) codes += (codes.empty() ? "" : " ") + bare.substr(i, 5);
            }
            const auto written = written_.find(mark);
            const std::string registration = basic && (*basic)[4] != "0000000" ? (*basic)[4] : "";
            for (const auto& [key, reading] : readings_) {
                if (std::get<0>(key) != mark) continue;
                text += mark + "\t" + reading + "\t" + codes + "\t" + registration + "\t" +
                        (written == written_.end() ? "" : written->second) + "\n";
            }
        }
        return text;
    }

private:
    using Key = std::tuple<std::string, int>;

    void Apply(const std::string& table, const std::vector<std::string>& f) {
        const bool remove = f[0] == "1";
        if (table == "t_basic_item_art.tsv") {
            if (remove) basic_.erase(f[1]);
            else basic_[f[1]] = f;
        } else if (table == "t_dsgnt_art.tsv") {
            if (remove) readings_.erase({f[1], std::stoi(f[4])});
            else readings_[{f[1], std::stoi(f[4])}] = f[5];
        } else if (table == "t_knd_info_art_table.tsv") {
            if (remove) classes_.erase({f[1], std::stoi(f[4])});
            else classes_[{f[1], std::stoi(f[4])}] = f[5];
        } else if (table == "standard_char_t_art.tsv") {
            if (remove) written_.erase(f[1]);
            else written_[f[1]] = f[4];
        }
    }

    const std::vector<std::string>* BasicOf(const std::string& mark) const {
        for (const auto& [management, basic] : basic_) {
            if (basic[3] == mark) return &basic;
        }
        return nullptr;
    }

    static bool Considered(const std::vector<std::string>* basic, const std::string& date) {
        if (!basic) return false;
        if (!(*basic)[17].empty()) return false;
        if ((*basic)[4] == "0000000") return true;
        return (*basic)[26] == "00000000" || (*basic)[26] >= date;
    }

    std::map<std::string, std::vector<std::string>> basic_;  // by management number
    std::map<Key, std::string> readings_;
    std::map<Key, std::string> classes_;
    std::map<std::string, std::string> written_;
};

TEST_F(VorudRegisterTest, AScreenOfTheRegisterGivesWhatTheScreenOfTheExpectedStateGives) {
    tools::OfficeShape shape;
    shape.marks = 3000;
    shape.updates = 3;
    shape.updateRows = 600;
    const std::vector<std::string> folders = tools::GenerateOfficeFiles(shape, "office");
    std::vector<std::string> import{"register", "import", "--strict", "r.db"};
    import.insert(import.end(), folders.begin(), folders.end());
    const ProgramResult imported = Vorud(import);
    ASSERT_EQ(imported.exitCode, 0) << imported.err;

    ExpectedRegister expected;
    for (const std::string& folder : folders) expected.ReadFolder(folder);
    // A snapshot changed by hand is no longer the database's, and is made anew.
    Write("r.db-current.tsv", "出願番号\t称呼\n1\tア\n");
    for (const bool all : {false, true}) {
        SCOPED_TRACE(all ? "every mark" : "the marks to consider");
        const std::string wanted = expected.Export(all);
        Write("expected.tsv", wanted);
        const ProgramResult exported = Vorud({"register", "export", "--status", all ? "all" : "current", "r.db"});
        ASSERT_EQ(exported.exitCode, 0) << exported.err;
        // Candidates drawn from the register itself, so that some are found.
        const std::vector<std::string> lines = Split(wanted, '\n');
        for (const std::size_t at : {1u, 500u, 2000u}) {
            const std::string candidate = Split(lines.at(at), '\t').at(1);
            for (const bool grouped : {false, true}) {
                std::vector<std::string> screen{"screen", "-C", SHIPPED_DATA_DIR, "--fold", "--pad", "--all"};
                if (grouped) screen.insert(screen.end(), {"--group", "30A01,25B02"});
                std::vector<std::string> ofExpected = screen;
                ofExpected.insert(ofExpected.end(), {"--header", "--groups-column", "3", candidate, "expected.tsv"});
                screen.insert(screen.end(), {"--status", all ? "all" : "current", candidate, "r.db"});
                const ProgramResult got = Vorud(screen);
                const ProgramResult want = Vorud(ofExpected);
                ASSERT_EQ(want.exitCode, 0) << want.err;
                EXPECT_EQ(got.exitCode, 0) << got.err;
                EXPECT_GT(Split(want.out, '\n').size(), 1u) << "some marks are judged";
                EXPECT_TRUE(want.out.starts_with("line\tid\t")) << "the id is the application number";
                EXPECT_NE(want.out.find("\tplace\tregistration\n"), std::string::npos) << "the registration follows";
                EXPECT_EQ(got.out, want.out) << candidate << (grouped ? " with --group" : "");
            }
        }
        EXPECT_EQ(exported.out, wanted);
    }
}

// Starts an import of `folder` into r.db, waits until the database or its
// log has grown by 4 MiB and kills it with SIGKILL; false when it ended first.
bool KillImportHalfWay(const std::string& folder) {
    std::error_code error;
    const auto size = [&](const char* name) {
        const std::uintmax_t bytes = fs::file_size(name, error);
        return error ? std::uintmax_t{0} : bytes;
    };
    const std::uintmax_t before = size("r.db");
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        const int devnull = ::open("/dev/null", O_WRONLY);
        dup2(devnull, STDERR_FILENO);
        execl(VORUD_PATH, VORUD_PATH, "register", "import", "r.db", folder.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline && size("r.db-wal") < (4u << 20) &&
           size("r.db") < before + (4u << 20)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status);
}

// An import killed half-way leaves the register as it was before the run:
// one that held a run (the run written to the log), and an empty one (the
// run written in place, behind a rollback journal).
TEST_F(VorudRegisterTest, AKilledImportLeavesTheRegisterAsItWas) {
    tools::OfficeShape large;
    large.marks = 150000;
    large.seed = 2;
    large.updates = 0;
    tools::GenerateOfficeFiles(large, "large");
    tools::OfficeShape small;
    small.marks = 50;
    small.updates = 0;
    tools::GenerateOfficeFiles(small, "small");
    for (const bool empty : {true, false}) {
        SCOPED_TRACE(empty ? "into an empty register" : "into a register of one run");
        for (const char* file : {"r.db", "r.db-wal", "r.db-shm", "r.db-journal"}) fs::remove(file);
        std::string before = "出願番号\t称呼\t類似群コード\t登録番号\t商標\n";
        if (!empty) {
            ASSERT_EQ(Vorud({"register", "import", "r.db", "small/full"}).exitCode, 0);
            before = Vorud({"register", "export", "--status", "all", "r.db"}).out;
        }
        const std::string runs = empty ? "runs: 0\n" : "runs: 1\n";
        ASSERT_TRUE(KillImportHalfWay("large/full")) << "the import ended before it could be killed; give it more to do";
        EXPECT_EQ(Vorud({"register", "export", "--status", "all", "r.db"}).out, before);
        const ProgramResult info = Vorud({"register", "info", "r.db"});
        EXPECT_NE(info.out.find(runs), std::string::npos) << info.out;
        const ProgramResult again = Vorud({"register", "import", "r.db", "large/full"});
        EXPECT_EQ(again.exitCode, 0) << again.err << "the run goes through when tried again";
    }
}

}  // namespace
