// RunJudgement on streams: the result lines, rejections, table failures, folding and the explanation.
#include "cli/judge_command.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/cli/captured_results.h"
#include "tests/support/flat_kana_table.h"
#include "tests/support/scratch_directory.h"

namespace {

using testing_support::FlatKanaTable;
using testing_support::ScratchDirectory;

struct Outcome {
    int exitCode;
    std::string out;
    std::string err;
};

Outcome Judge(const cli::JudgeRequest& request) {
    std::string out;
    std::ostringstream err;
    const int exitCode =
        testing_support::RunCapturingResults([&](cli::ResultOutput& results) { return cli::RunJudgement(request, results, err); }, out);
    return {exitCode, out, err.str()};
}

class JudgeCommandTest : public testing::Test {
protected:
    ScratchDirectory dir_;
};

TEST_F(JudgeCommandTest, AnAcceptedPairWritesTheFourResultLinesToOut) {
    dir_.WriteFile("kesvoaiu.dat", FlatKanaTable());
    const Outcome judged = Judge({"ｱｲｳ", "ｱｶｷ"});
    EXPECT_EQ(judged.exitCode, 0);
    EXPECT_EQ(judged.out, "N 20\nT 20\nT+N 40\n類似\n");
    EXPECT_EQ(judged.err, "");
}

TEST_F(JudgeCommandTest, ARefusalGoesToErrAlone) {
    const Outcome refused = Judge({"AB", "AB0"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err, "０を入れて文字の長さを揃えてください！\n");
}

TEST_F(JudgeCommandTest, ATableFailureFollowsNOnOutWithItsMessageOnErr) {
    const Outcome failed = Judge({"abcde", "abcdf"});
    EXPECT_EQ(failed.exitCode, 2);
    EXPECT_EQ(failed.out, "N -40\n");
    EXPECT_EQ(failed.err, "ﾌｧｲﾙ kesvoabc.dat は開けません.\n");
}

TEST_F(JudgeCommandTest, FoldingJudgesFullWidthAsHalfWidth) {
    dir_.WriteFile("kesvoaiu.dat", FlatKanaTable());
    cli::JudgeRequest request{"アイウ", "ｱｶｷ"};
    EXPECT_EQ(Judge(request).exitCode, 1) << "full-width kana are refused unfolded";
    request.fold = true;
    EXPECT_EQ(Judge(request).out, "N 20\nT 20\nT+N 40\n類似\n");
}

TEST_F(JudgeCommandTest, TheExplanationFollowsTheResultOnOut) {
    dir_.WriteFile("kesvoaiu.dat", FlatKanaTable());
    cli::JudgeRequest request{"ｱｲｳ", "ｱｶｷ"};
    request.explain = true;
    const Outcome explained = Judge(request);
    EXPECT_EQ(explained.exitCode, 0);
    EXPECT_EQ(explained.out.rfind("N 20\nT 20\nT+N 40\n類似\n", 0), 0u) << explained.out;
    EXPECT_GT(explained.out.size(), std::string("N 20\nT 20\nT+N 40\n類似\n").size());
    EXPECT_EQ(explained.err, "");
}

}  // namespace
