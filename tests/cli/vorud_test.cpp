// vorud's single judgement, run as a process: result lines, refusals, failures, usage.
#include <gtest/gtest.h>

#include "tests/support/cp932.h"
#include "tests/support/flat_kana_table.h"
#include "tests/support/run_program.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/table_file.h"

namespace {

using testing_support::K;
using testing_support::ProgramResult;
using testing_support::RunProgram;
using testing_support::ScratchDirectory;
using testing_support::FlatKanaTable;
using testing_support::TableFile;

// Runs vorud as a process and checks what its caller sees: exit code, standard output and standard
// error. Each test writes the table files it needs through the fixture's scratch directory, then
// runs the program and compares. The exit codes keep the outcomes apart: 0 for a result, 1 for a
// refused pair, 2 for a table that cannot be used, 64 for wrong usage and 66 for a missing
// directory.
ProgramResult Vorud(const std::vector<std::string>& arguments) {
    return RunProgram(VORUD_PATH, arguments);
}

class VorudTest : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so a table written in one test is not there
    // in the next.
    ScratchDirectory dir_;
};

TEST_F(VorudTest, AcceptedPairPrintsTheFourResultLines) {
    dir_.WriteFile("kesvoaiu.dat", FlatKanaTable());
    // Two of three units differ: T = 20, N = 20.
    const auto result = Vorud({"ｱｲｳ", "ｱｶｷ"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, "N 20\nT 20\nT+N 40\n類似\n");
    EXPECT_EQ(result.err, "");
}

TEST_F(VorudTest, SwapNeedsNoTablesAndNegativeFiguresKeepTheirSign) {
    // No table is written, so T 38 cannot come from one. Five units give N 0 and the names stay
    // similar; two units give N 30, and 68 is too much.
    EXPECT_EQ(Vorud({"ｱｲｳｴｵ", "ｲｱｳｴｵ"}).out, "N 0\nT 38\nT+N 38\n類似\n");
    EXPECT_EQ(Vorud({"ｱｲ", "ｲｱ"}).out, "N 30\nT 38\nT+N 68\n非類似\n");
}

TEST_F(VorudTest, RejectedPairExitsOneWithTheMessageOnStandardError) {
    struct Case {
        std::vector<std::string> names;
        std::string message;
    };
    const Case cases[] = {
        {{"", "ABC"}, "２つの商標を入力してください\n"},
        {{"ABCDEFGHIJK", "A"}, "入力文字は10文字までです\n"},
        {{"ABC", "ｱｲｳ"}, "入力が不正です。ｱﾙﾌｧﾍﾞｯﾄ又はｶﾀｶﾅを半角で入力してください！\n"},
        {{"AB", "AB0"}, "０を入れて文字の長さを揃えてください！\n"},
    };
    // Standard output must stay empty: a refused pair gets no N line, unlike a table failure.
    for (const auto& c : cases) {
        const auto result = Vorud(c.names);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, c.message);
    }
}

TEST_F(VorudTest, TableFailureExitsTwoAfterPrintingN) {
    // N needs only the names, so it is printed before the missing table stops the run.
    auto result = Vorud({"abcde", "abcdf"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.out, "N -40\n");
    EXPECT_EQ(result.err, "ﾌｧｲﾙ kesvoabc.dat は開けません.\n");

    // An empty file opens, so the failure moves on to the first line looked up in it.
    dir_.WriteFile("kesvoaiu.dat", "");
    result = Vorud({"ｱｲ", "ｱｳ"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err, "ﾘｽﾄのｲﾝﾃﾞｯｸｽが範囲を超えています.\n");

    dir_.WriteFile("kesvoaiu.dat", TableFile().Set(0, "..").Set(1, K("ｲ")).Text());
    result = Vorud({"ｱ", "ｲ"});
    EXPECT_EQ(result.err, "'ｲ' は整数ではありません.\n");
}

TEST_F(VorudTest, DirectoryOptionChangesWhereTheTablesAreRead) {
    std::filesystem::create_directory("tables");
    dir_.WriteFile("tables/kesvoaiu.dat", FlatKanaTable());
    // The table lies only in the subdirectory, so the run without -C must fail; otherwise the next
    // check would prove nothing about the option.
    EXPECT_EQ(Vorud({"ｱｲｳ", "ｱｶｷ"}).exitCode, 2);
    EXPECT_EQ(Vorud({"-C", "tables", "ｱｲｳ", "ｱｶｷ"}).out, "N 20\nT 20\nT+N 40\n類似\n");
    const auto missing = Vorud({"-C", "nowhere", "ｱ", "ｱ"});
    EXPECT_EQ(missing.exitCode, 66);
    EXPECT_NE(missing.err.find("nowhere"), std::string::npos);
}

TEST_F(VorudTest, UsageErrorsExitSixtyFourAndHelpExitsZero) {
    // The last entry has two valid names, so only the unknown option can cause its refusal.
    for (const auto& arguments : std::vector<std::vector<std::string>>{
             {}, {"ABC"}, {"A", "B", "C"}, {"--no-such-option", "A", "B"}}) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        const auto result = Vorud(arguments);
        EXPECT_EQ(result.exitCode, 64);
        EXPECT_NE(result.err.find("Usage: vorud"), std::string::npos);
        EXPECT_EQ(result.out, "");
    }
    const auto help = Vorud({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("MARK1"), std::string::npos);
    const auto version = Vorud({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, std::string("vorud ") + VORUD_VERSION + "\n");
}

TEST_F(VorudTest, AnythingTypedEndsInAResultOrAMessage) {
    dir_.WriteFile("kesvoaiu.dat", FlatKanaTable());
    for (const auto& name : {std::string("😀"), std::string(10000, 'a'), std::string("\xFF\xFE"),
                             std::string("ｱ\t"), std::string("ａｂ")}) {
        // Cut to 20 bytes to keep the name of 10000 letters out of the failure message.
        SCOPED_TRACE(name.substr(0, 20));
        const int code = Vorud({name, "ｱｲ"}).exitCode;
        EXPECT_TRUE(code == 0 || code == 1 || code == 2) << code;
    }
}

}  // namespace
