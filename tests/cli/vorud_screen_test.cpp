// vorud screen, run as a process: agreement with the single judgement, input, failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/cp932.h"
#include "tests/support/run_program.h"
#include "tests/support/sample_tables.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/split_text.h"
#include "tools/register_generator.h"

namespace {

using testing_support::K;
using testing_support::ProgramResult;
using testing_support::RunProgram;
using testing_support::SampleTables;
using testing_support::ScratchDirectory;
using testing_support::Split;

ProgramResult Vorud(const std::vector<std::string>& arguments, const std::string* input = nullptr) {
    return RunProgram(VORUD_PATH, arguments, input);
}

// The figures a single judgement prints, as the screen prints them: N, T,
// T+N and the verdict joined by tabs.
std::string SingleJudgementFigures(const std::string& out) {
    std::string figures;
    for (const std::string& line : Split(out, '\n')) {
        const std::size_t space = line.find(' ');
        figures += (figures.empty() ? "" : "\t") + (space == std::string::npos ? line : line.substr(space + 1));
    }
    return figures;
}

class VorudScreenTest : public testing::Test {
protected:
    void SetUp() override {
        dir_.WriteFile("kesvoaiu.dat", SampleTables::Kana().Text());
        dir_.WriteFile("kesvoabc.dat", SampleTables::Alphabet().Text());
    }

    ScratchDirectory dir_;
};

// A sample register: generated readings in every form, and lines the checks
// refuse.
std::string SampleRegister() {
    return tools::GenerateRegister({60, 3, tools::ReadingForm::Mixed}) +
           "X1\tｷﾞｬﾗｸｼｰ\nX2\tｷﾞｬﾗｸｼ\nX3\tabcd\nX4\tｱｲｳｴｵｶｷｸｹｺｻ\nX5\tＡＢＣＤ\nX6\tぎゃらくしー\n";
}

// The screen's name for what the single judgement tells a typist: the
// reading's fault, not the instruction to mend it.
std::string ScreenReason(const std::string& refusal) {
    static const std::map<std::string, std::string> names{
        {"入力文字は10文字までです\n", "reading longer than 10 bytes\n"},
        {"入力が不正です。ｱﾙﾌｧﾍﾞｯﾄ又はｶﾀｶﾅを半角で入力してください！\n", "reading not in the candidate's script (katakana or Latin letters)\n"},
        {"０を入れて文字の長さを揃えてください！\n", "a different number of sound units\n"},
        {"２つの商標を入力してください\n", "empty name\n"}};
    const auto name = names.find(refusal);
    return name == names.end() ? refusal : name->second;
}

TEST_F(VorudScreenTest, EveryLineGivesWhatTheSingleJudgementGives) {
    const std::string registerText = SampleRegister();
    dir_.WriteFile("register.tsv", registerText);
    const std::vector<std::string> lines = Split(registerText, '\n');
    for (const bool fold : {false, true}) {
        for (const std::string candidate : {"ｷﾞｬﾗｸｼｰ", "ABCD"}) {
            std::vector<std::string> arguments{"screen", "--whole", "--all", "--verbose", candidate, "register.tsv"};
            if (fold) arguments.insert(arguments.begin() + 1, "--fold");
            const ProgramResult screen = Vorud(arguments);
            ASSERT_EQ(screen.exitCode, 0) << screen.err;

            std::map<std::size_t, bool> seen;
            const std::vector<std::string> rows = Split(screen.out, '\n');
            ASSERT_FALSE(rows.empty());
            EXPECT_EQ(rows[0], "line\tid\treading\tjudged_as\tN\tT\tT+N\tverdict\treadings\tmatch\tpart\tplace");
            for (std::size_t r = 1; r < rows.size(); ++r) {
                const std::vector<std::string> fields = Split(rows[r] + '\t', '\t');
                ASSERT_EQ(fields.size(), 12u) << rows[r];
                const std::size_t line = std::stoul(fields[0]);
                const std::string reading = lines[line - 1].substr(lines[line - 1].find('\t') + 1);
                std::vector<std::string> single{candidate, reading};
                if (fold) single.insert(single.begin(), "--fold");
                const ProgramResult judged = Vorud(single);
                EXPECT_EQ(judged.exitCode, 0);
                EXPECT_EQ(fields[4] + "\t" + fields[5] + "\t" + fields[6] + "\t" + fields[7],
                          SingleJudgementFigures(judged.out))
                    << reading;
                seen[line] = true;
            }
            for (const std::string& skipped : Split(screen.err, '\n')) {
                if (skipped.rfind("line ", 0) != 0) continue;
                const std::size_t line = std::stoul(skipped.substr(5));
                const std::string reading = lines[line - 1].substr(lines[line - 1].find('\t') + 1);
                std::vector<std::string> single{candidate, reading};
                if (fold) single.insert(single.begin(), "--fold");
                const ProgramResult judged = Vorud(single);
                EXPECT_EQ(judged.exitCode, 1);
                EXPECT_EQ(skipped.substr(skipped.find(": ") + 2) + "\n", ScreenReason(judged.err));
                seen[line] = true;
            }
            EXPECT_EQ(seen.size(), lines.size());
        }
    }
}

TEST_F(VorudScreenTest, PaddedPairsGiveWhatTheSingleJudgementGivesForThem) {
    dir_.WriteFile("register.tsv", SampleRegister());
    const ProgramResult screen = Vorud({"screen", "--whole", "--pad", "--all", "--fold", "ｷﾞｬﾗｸｼｰ", "register.tsv"});
    ASSERT_EQ(screen.exitCode, 0) << screen.err;
    int padded = 0;
    for (const std::string& row : Split(screen.out, '\n')) {
        const std::vector<std::string> fields = Split(row + '\t', '\t');
        if (fields.size() != 12 || fields[0] == "line") continue;
        const std::size_t slash = fields[3].find(" / ");
        const std::string mark1 = fields[3].substr(0, slash);
        const std::string mark2 = fields[3].substr(slash + 3);
        padded += mark1.find('0') != std::string::npos || mark2.find('0') != std::string::npos;
        EXPECT_EQ(fields[4] + "\t" + fields[5] + "\t" + fields[6] + "\t" + fields[7],
                  SingleJudgementFigures(Vorud({mark1, mark2}).out));
    }
    EXPECT_GT(padded, 10);
}

// Parts are judged by default: the marks that hold the candidate are listed
// after the one that is the same, each with the run that vorud judges alone
// to the same figures.
TEST_F(VorudScreenTest, ListsThePartFindingsAfterTheWholeOnesAsVorudJudgesEachRun) {
    dir_.WriteFile("register.tsv", "R1\tｶﾛｰﾗｽﾍﾟｼｬﾙ\nR2\tﾆｭｰｶﾛｰﾗ\nR3\tｶﾛｰﾗ\nR4\tｽｰﾊﾟｰｶﾞﾛｰﾗ\n");
    const ProgramResult screen = Vorud({"screen", "-C", SHIPPED_DATA_DIR, "ｶﾛｰﾗ", "register.tsv"});
    ASSERT_EQ(screen.exitCode, 0) << screen.err;
    const std::vector<std::string> rows = Split(screen.out, '\n');
    ASSERT_EQ(rows.size(), 5u) << screen.out;
    const std::vector<std::string> expected = {"3\twhole", "1\tin-reading\tｶﾛｰﾗ\thead", "2\tin-reading\tｶﾛｰﾗ\tend",
                                               "4\tin-reading\tｶﾞﾛｰﾗ\tend"};
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const std::vector<std::string> fields = Split(rows[r] + '\t', '\t');
        ASSERT_EQ(fields.size(), 12u) << rows[r];
        std::string found = fields[0] + "\t" + fields[9];
        if (fields[9] != "whole") found += "\t" + fields[10] + "\t" + fields[11];
        EXPECT_EQ(found, expected[r - 1]);
        const std::string run = fields[9] == "whole" ? fields[2] : fields[10];
        EXPECT_EQ(fields[4] + "\t" + fields[5] + "\t" + fields[6] + "\t" + fields[7],
                  SingleJudgementFigures(Vorud({"-C", SHIPPED_DATA_DIR, "ｶﾛｰﾗ", run}).out))
            << rows[r];
    }
    EXPECT_NE(screen.err.find("4 readings read, 1 judged whole, 3 judged through parts, 0 skipped\n"),
              std::string::npos)
        << screen.err;
}

TEST_F(VorudScreenTest, ReadsStandardInputAndRanksTheSimilarOnes) {
    const std::string registerText = "A1\tｱｲｳ\nA2\tｶｷｸ\nA3\tｱｲｶ\nA4\tｲｱｳ\nA5\tｱｲｳ\n";
    const ProgramResult screen = Vorud({"screen", "--whole", "ｱｲｳ"}, &registerText);
    EXPECT_EQ(screen.exitCode, 0);
    EXPECT_EQ(screen.out,
              "line\tid\treading\tjudged_as\tN\tT\tT+N\tverdict\treadings\tmatch\tpart\tplace\n"
              "1\tA1\tｱｲｳ\tｱｲｳ / ｱｲｳ\t20\t0\t20\t類似\t1\twhole\t\t\n"
              "5\tA5\tｱｲｳ\tｱｲｳ / ｱｲｳ\t20\t0\t20\t類似\t1\twhole\t\t\n"
              "3\tA3\tｱｲｶ\tｱｲｳ / ｱｲｶ\t20\t" + std::to_string(std::stoi(SampleTables::Field(5, 2))) +
                  "\t" + std::to_string(20 + std::stoi(SampleTables::Field(5, 2))) + "\t類似\t1\twhole\t\t\n");
    EXPECT_EQ(screen.err, "5 readings read, 5 judged, 3 similar, 0 skipped\n5 marks read, 3 similar\n");

    const ProgramResult top = Vorud({"screen", "--whole", "--top", "1", "--format", "json", "ｱｲｳ", "-"}, &registerText);
    EXPECT_EQ(top.out,
              "{\"line\":1,\"id\":\"A1\",\"reading\":\"ｱｲｳ\",\"judged_as\":[\"ｱｲｳ\",\"ｱｲｳ\"],"
              "\"N\":20,\"T\":0,\"T+N\":20,\"verdict\":\"類似\",\"readings\":1,\"match\":\"whole\",\"part\":\"\",\"place\":\"\","
              "\"summary\":\"全3音とも同音\",\"differing\":[]}\n");
    // Each row carries the evidence --explain gives for its two names.
    const ProgramResult json = Vorud({"screen", "--all", "--format", "json", "ｱｲｳ", "-"}, &registerText);
    const ProgramResult explained = Vorud({"--explain", "--format", "json", "ｱｲｳ", "ｱｲｶ"});
    const std::string summary = explained.out.substr(explained.out.find("\"summary\":"));
    const std::string near = Split(json.out, '\n').at(2);
    EXPECT_EQ(near.rfind("{\"line\":3,", 0), 0u) << near;
    EXPECT_NE(near.find(summary.substr(0, summary.find('}'))), std::string::npos) << near << "\n" << summary;
    EXPECT_NE(near.find(",\"differing\":[{\"position\":3,\"place\":\"end\",\"first\":\"ｳ\",\"second\":\"ｶ\",\"value\":" +
                        std::to_string(std::stoi(SampleTables::Field(5, 2))) + ",\"relation\":"),
              std::string::npos)
        << near;
}

TEST_F(VorudScreenTest, EnormousLinesAndOddBytesAreCountedAsTheyStream) {
    // Larger than a block, so the line is dropped while it is read.
    const std::string registerText = "ｱｲｳ\n" + std::string(9 << 20, 'x') + "\n\xFF\r\nｱｲｳ\r\n" +
                                     std::string(3 << 20, 'y') + "\n" + std::string(5, '\0') + "\nｱｲｳ";
    dir_.WriteFile("register.tsv", registerText);
    const ProgramResult screen = Vorud({"screen", "--whole", "--verbose", "ｱｲｳ", "register.tsv"});
    EXPECT_EQ(screen.exitCode, 0);
    EXPECT_EQ(screen.err,
              "line 2: line longer than 1 MiB\n"
              "line 3: reading not in the candidate's script (katakana or Latin letters)\n"
              "line 5: line longer than 1 MiB\n"
              "line 6: not UTF-8 text\n"
              "7 readings read, 3 judged, 3 similar, 4 skipped\n"
              "  1 not UTF-8 text\n"
              "  2 line longer than 1 MiB\n"
              "  1 reading not in the candidate's script (katakana or Latin letters)\n"
              "4 marks read, 3 similar\n");
}

TEST_F(VorudScreenTest, FailuresExitWithTheirCodeAndMessage) {
    dir_.WriteFile("register.tsv", "ｱｲｳ\nABC\nｱｲｶ\n");
    struct Case {
        std::vector<std::string> arguments;
        int exitCode;
        std::string err;
    };
    const Case cases[] = {
        {{"screen", "--whole", "ｱｲｳ", "nothing.tsv"}, 66,
         "vorud screen: cannot read 'nothing.tsv': No such file or directory\n"},
        {{"screen", "--whole", "ｱｲｳ", "."}, 66, "vorud screen: cannot read '.': Is a directory\n"},
        {{"screen", "--whole", "-C", "nowhere", "ｱｲｳ", "register.tsv"}, 66,
         "vorud: cannot change to 'nowhere': No such file or directory\n"},
        {{"screen", "--whole", "ｰｱｲ", "register.tsv"}, 1,
         "入力が不正です。ｱﾙﾌｧﾍﾞｯﾄ又はｶﾀｶﾅを半角で入力してください！\n"},
        {{"screen", "--whole", "ｱｲｳｴｵｶｷｸｹｺｻ", "register.tsv"}, 1, "入力文字は10文字までです\n"},
        {{"screen", "--whole", "--strict", "ｱｲｳ", "register.tsv"}, 65,
         "vorud screen: line 2: reading not in the candidate's script (katakana or Latin letters)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        const ProgramResult result = Vorud(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode);
        EXPECT_EQ(result.err, c.err);
        EXPECT_EQ(result.out, "");
    }
}

TEST_F(VorudScreenTest, BrokenTablesFailAtStartOrAtTheLineThatNeedsTheMissingPart) {
    dir_.WriteFile("register.tsv", "ｱｲｳ\nｱｲA\nｱｲA\n");
    std::filesystem::remove("kesvoaiu.dat");
    ProgramResult result = Vorud({"screen", "--whole", "ｱｲｳ", "register.tsv"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err, "ﾌｧｲﾙ kesvoaiu.dat は開けません.\n");
    // A Latin candidate needs no kana table, until padding may insert a 0.
    EXPECT_EQ(Vorud({"screen", "--whole", "ABC", "register.tsv"}).exitCode, 0);
    EXPECT_EQ(Vorud({"screen", "--whole", "--pad", "ABC", "register.tsv"}).err, "ﾌｧｲﾙ kesvoaiu.dat は開けません.\n");

    // No section for two-byte units: every lookup of ｶﾞ fails alike.
    const std::string kana = SampleTables::Kana().Text();
    dir_.WriteFile("kesvoaiu.dat", kana.substr(0, kana.find("\r\n--")));
    result = Vorud({"screen", "--whole", "ｶﾞｲｳ", "register.tsv"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err, "ﾘｽﾄのｲﾝﾃﾞｯｸｽが範囲を超えています.\n");
    // A stands in no row, and the rows end early: the lookup fails there.
    result = Vorud({"screen", "--whole", "ｱｲｳ", "register.tsv"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err, "vorud screen: line 2: ﾘｽﾄのｲﾝﾃﾞｯｸｽが範囲を超えています.\n");
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(Vorud({"ｱｲｳ", "ｱｲA"}).err, "ﾘｽﾄのｲﾝﾃﾞｯｸｽが範囲を超えています.\n");
}

TEST_F(VorudScreenTest, UsageErrorsExitSixtyFour) {
    for (const auto& arguments : std::vector<std::vector<std::string>>{
             {"screen"}, {"screen", "--whole", "--format", "xml", "ｱ"}, {"screen", "--whole", "--top", "0", "ｱ"},
             {"screen", "--whole", "--no-such-option", "ｱ"}, {"screen", "--whole", "ｱ", "a", "b"}}) {
        const ProgramResult result = Vorud(arguments);
        EXPECT_EQ(result.exitCode, 64) << arguments.back();
        EXPECT_NE(result.err.find("Usage: vorud screen"), std::string::npos);
    }
    const ProgramResult help = Vorud({"screen", "--whole", "--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--fold"), std::string::npos);
}

TEST_F(VorudScreenTest, CountsOutOfRangeAreRefusedInWords) {
    const std::string top = "a whole number from 1 to " + std::to_string(std::numeric_limits<std::size_t>::max());
    struct Case {
        std::vector<std::string> option;
        std::string message;
    };
    const Case cases[] = {
        {{"--top", "0"}, "--top: '0' is not " + top},
        {{"--top", "-1"}, "--top: '-1' is not " + top},
        {{"--top", "18446744073709551616"}, "--top: '18446744073709551616' is not " + top},
        {{"--top", "2x"}, "--top: '2x' is not " + top},
        {{"-j", "0"}, "--jobs: '0' is not a whole number from 1 to 1024"},
        {{"-j", "1025"}, "--jobs: '1025' is not a whole number from 1 to 1024"},
        {{"--jobs", "100000"}, "--jobs: '100000' is not a whole number from 1 to 1024"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option[0] + " " + c.option[1]);
        std::vector<std::string> arguments{"screen", "--whole", c.option[0], c.option[1], "ｱ", "-"};
        const ProgramResult result = Vorud(arguments);
        EXPECT_EQ(result.exitCode, 64);
        EXPECT_EQ(Split(result.err, '\n').front(), "vorud screen: " + c.message);
    }
    // The largest of each is taken.
    const std::string registerText = "ｱｲｳ\n";
    EXPECT_EQ(Vorud({"screen", "--whole", "--top", "18446744073709551615", "-j", "1024", "ｱｲｳ"}, &registerText).exitCode, 0);
}

TEST_F(VorudScreenTest, AnEmptyDirectoryNameIsNoDirectory) {
    for (const auto& arguments : {std::vector<std::string>{"-C", "", "ｱ", "ｱ"},
                                  std::vector<std::string>{"screen", "--whole", "-C", "", "ｱ", "-"}}) {
        SCOPED_TRACE(arguments.front());
        const ProgramResult result = Vorud(arguments);
        EXPECT_EQ(result.exitCode, 66);
        EXPECT_EQ(result.err, "vorud: cannot change to '': No such file or directory\n");
    }
}

// CR LF, LF and a lone CR each end a line, also where a block of the read
// ends between a CR and what follows it.
TEST_F(VorudScreenTest, EveryKindOfLineBreakEndsALine) {
    constexpr std::size_t kBlock = 4 * 1024 * 1024;
    for (const std::string afterBlockEnd : {"\nｱｲｴ\n", "ｱｲｴ\n"}) {
        SCOPED_TRACE(afterBlockEnd.size());
        // Lines 1 to 6, of which 4 and 5 are empty.
        std::string registerText = "ｱｲｳ\rｱｲｳ\r\nｱｲｳ\n\r\rｱｲｳ";
        std::size_t readings = 4;
        std::size_t lines = 6;
        for (; registerText.size() < kBlock - 8 * 1024; ++readings, ++lines) registerText += "\rｱｲｳ";
        // A line with a note long enough that its CR is the block's last byte.
        registerText += "\rN\tｱｲｳ\t";
        registerText += std::string(kBlock - 1 - registerText.size(), 'x') + "\r" + afterBlockEnd;
        ASSERT_EQ(registerText[kBlock - 1], '\r');
        readings += 2;
        lines += 2;
        dir_.WriteFile("register.tsv", registerText);

        const ProgramResult screen = Vorud({"screen", "--whole", "--top", "1", "ｱｲｴ", "register.tsv"});
        EXPECT_EQ(screen.exitCode, 0);
        const std::string count = std::to_string(readings);
        // On the sample tables ｱｲｳ is not similar to ｱｲｴ: the last line is the one found.
        EXPECT_EQ(screen.err, count + " readings read, " + count + " judged, 1 similar, 0 skipped\n" + count +
                                  " marks read, 1 similar\n");
        const std::vector<std::string> rows = Split(screen.out, '\n');
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[1].substr(0, rows[1].find("\tｱｲｴ / ")), std::to_string(lines) + "\t\tｱｲｴ");
    }
}

// Names the code page cannot hold, or bytes that are no UTF-8, would judge
// as their stand-ins: both paths refuse them with the script message.
TEST_F(VorudScreenTest, NamesTheCodePageCannotHoldAreRefusedAlikeByBothPaths) {
    const std::string refusal = "入力が不正です。ｱﾙﾌｧﾍﾞｯﾄ又はｶﾀｶﾅを半角で入力してください！";
    const std::vector<std::string> readings{"ｱ😁", "ｱ\xFF", "ｱｲ가", "ｱｲ", "ｱ\xE3\x81", "ｱｲｳｴｵｶｷｸｹｺ😀"};
    std::string registerText;
    for (const std::string& reading : readings) registerText += reading + "\n";
    dir_.WriteFile("register.tsv", registerText);
    for (const bool fold : {false, true}) {
        SCOPED_TRACE(fold);
        std::vector<std::string> arguments{"screen", "--whole", "--verbose", "ｱｲ", "register.tsv"};
        if (fold) arguments.insert(arguments.begin() + 1, "--fold");
        const std::vector<std::string> err = Split(Vorud(arguments).err, '\n');
        for (std::size_t r = 0; r < readings.size(); ++r) {
            SCOPED_TRACE(r);
            std::vector<std::string> single{"ｱｲ", readings[r]};
            if (fold) single.insert(single.begin(), "--fold");
            const ProgramResult judged = Vorud(single);
            if (judged.exitCode == 0) continue;  // ｱｲ itself
            EXPECT_EQ(judged.exitCode, 1);
            const std::string reason = judged.err.substr(0, judged.err.size() - 1);
            const std::string named = ScreenReason(judged.err);
            EXPECT_NE(std::find(err.begin(), err.end(),
                                "line " + std::to_string(r + 1) + ": " + named.substr(0, named.size() - 1)),
                      err.end());
            // Too long is told first, as for any name.
            EXPECT_EQ(reason, r == 5 ? "入力文字は10文字までです" : refusal);
        }
        EXPECT_NE(std::find(err.begin(), err.end(), "  4 reading not in the candidate's script (katakana or Latin letters)"), err.end());
    }
    for (const std::string& candidate : {std::string("ｱ😀"), std::string("ｱ\xFF")}) {
        const ProgramResult screen = Vorud({"screen", "--whole", candidate, "register.tsv"});
        EXPECT_EQ(screen.exitCode, 1);
        EXPECT_EQ(screen.err, refusal + "\n");
    }
    EXPECT_EQ(Vorud({"ｱ😀", "ｱ😁"}).err, refusal + "\n");
}

TEST_F(VorudScreenTest, DoubleDashJudgesTheNameScreen) {
    EXPECT_EQ(Vorud({"--", "screen", "SCREAM"}).out, Vorud({"SCREEN", "SCREAM"}).out);
    EXPECT_EQ(Vorud({"--", "screen", "SCREAM"}).exitCode, 0);
    // Only the first word asks for the screen.
    EXPECT_EQ(Vorud({"SCREAM", "screen"}).out, Vorud({"SCREAM", "SCREEN"}).out);
}

TEST_F(VorudScreenTest, SingleJudgementFoldsOnRequest) {
    EXPECT_EQ(Vorud({"--fold", "ガッキー", "がっきー"}).out, Vorud({"ｶﾞｯｷｰ", "ｶﾞｯｷｰ"}).out);
    EXPECT_EQ(Vorud({"--fold", "ＡＢＣ", "abd"}).out, Vorud({"ABC", "ABD"}).out);
    EXPECT_EQ(Vorud({"ガッキー", "ｶﾞｯｷｰ"}).exitCode, 1);
}

// Quotes, dots and brackets a register writes a mark with are not heard: a
// decorated reading is judged as the plain one, so it can rank neither
// above nor below the mark that is the same name.
TEST_F(VorudScreenTest, FoldingJudgesADecoratedReadingAsThePlainOne) {
    // T6's reading is longer than any reading without such marks can be.
    const std::string dashes(70000, '-');
    dir_.WriteFile("register.tsv", "T1\tシラ\"ウメ\"\nT2\tシラウメ\nT3\t「シラ・ウメ」\nT4\t・\nT5\tシラ・ウネ\nT6\t" +
                                       dashes + "シラウメ\n");
    const ProgramResult screen = Vorud({"screen", "--whole", "--fold", "--pad", "--verbose", "シラウメ", "register.tsv"});
    ASSERT_EQ(screen.exitCode, 0) << screen.err;
    const std::vector<std::string> rows = Split(screen.out, '\n');
    ASSERT_GE(rows.size(), 5u);
    const std::string same = "\tｼﾗｳﾒ / ｼﾗｳﾒ\t" + SingleJudgementFigures(Vorud({"ｼﾗｳﾒ", "ｼﾗｳﾒ"}).out) + "\t1\twhole\t\t";
    EXPECT_EQ(rows[1], "1\tT1\tシラ\"ウメ\"" + same);
    EXPECT_EQ(rows[2], "2\tT2\tシラウメ" + same);
    EXPECT_EQ(rows[3], "3\tT3\t「シラ・ウメ」" + same);
    EXPECT_EQ(rows[4], "6\tT6\t" + dashes + "シラウメ" + same);
    EXPECT_NE(screen.err.find("line 4: no reading\n"), std::string::npos) << screen.err;

    // Without folding the quotes are units of their own, as in the window.
    dir_.WriteFile("half.tsv", "T1\tｼﾗ\"ｳﾒ\"\n");
    const ProgramResult unfolded = Vorud({"screen", "--whole", "--pad", "--all", "ｼﾗｳﾒ", "half.tsv"});
    EXPECT_NE(unfolded.out.find(" / ｼﾗ\"ｳﾒ\"\t"), std::string::npos) << unfolded.out;
}

// A digit in a reading is a character no table names, which would pair
// with the padding zero as the same sound and, one unit longer, rank above
// the identical mark: folding drops it, so the two tie. The single
// judgement keeps the zeros its user pads with.
TEST_F(VorudScreenTest, FoldingDropsTheDigitsOfAReadingButNotOfASingleJudgement) {
    dir_.WriteFile("register.tsv", "T1\tサンライズ１\nT2\tｻﾝﾗｲｽﾞ23\nT3\tサンライズ\nT4\t１２３\n");
    const ProgramResult screen = Vorud({"screen", "--whole", "--fold", "--pad", "--verbose", "サンライズ", "register.tsv"});
    ASSERT_EQ(screen.exitCode, 0) << screen.err;
    const std::vector<std::string> rows = Split(screen.out, '\n');
    ASSERT_GE(rows.size(), 4u);
    const std::string same =
        "\tｻﾝﾗｲｽﾞ / ｻﾝﾗｲｽﾞ\t" + SingleJudgementFigures(Vorud({"ｻﾝﾗｲｽﾞ", "ｻﾝﾗｲｽﾞ"}).out) + "\t1\twhole\t\t";
    EXPECT_EQ(rows[1], "1\tT1\tサンライズ１" + same);
    EXPECT_EQ(rows[2], "2\tT2\tｻﾝﾗｲｽﾞ23" + same);
    EXPECT_EQ(rows[3], "3\tT3\tサンライズ" + same);
    EXPECT_NE(screen.err.find("line 4: no reading\n"), std::string::npos) << screen.err;

    EXPECT_EQ(Vorud({"--fold", "サンライズ０", "ｻﾝﾗｲｽﾞ1"}).out, Vorud({"ｻﾝﾗｲｽﾞ0", "ｻﾝﾗｲｽﾞ1"}).out);
}

TEST_F(VorudScreenTest, SingleJudgementFoldingDropsWhatIsNotHeard) {
    EXPECT_EQ(Vorud({"--fold", "シラ\"ウメ\"", "【シラウメ】"}).out, Vorud({"ｼﾗｳﾒ", "ｼﾗｳﾒ"}).out);
    EXPECT_EQ(Vorud({"--fold", "スーパー", "ｽｰﾊﾟｰ"}).out, Vorud({"ｽｰﾊﾟｰ", "ｽｰﾊﾟｰ"}).out);
    const ProgramResult nothing = Vorud({"--fold", "・", "ｱ"});
    EXPECT_EQ(nothing.exitCode, 1);
    EXPECT_EQ(nothing.err, "２つの商標を入力してください\n");
    EXPECT_EQ(Vorud({"ｼﾗ\"ｳﾒ\"", "ｼﾗｳﾒ"}).exitCode, 1);
}

}  // namespace
