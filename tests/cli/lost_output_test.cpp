// vorud on a standard output that cannot take its results: a full disk, a
// closed descriptor, a pipe whose reader has gone, a file size limit.
#include <gtest/gtest.h>

#include <signal.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/run_program.h"
#include "tests/support/sample_tables.h"
#include "tests/support/scratch_directory.h"
#include "tools/register_generator.h"

namespace {

using testing_support::BrokenOutput;
using testing_support::RunProgramWithBrokenOutput;
using testing_support::SampleTables;
using testing_support::ScratchDirectory;

struct Command {
    const char* name;
    std::vector<std::string> arguments;
};

struct Output {
    const char* name;
    BrokenOutput output;
    int error;  // the errno the write fails with
};

const Command kCommands[] = {
    {"Judgement", {"ｱｲｳ", "ｱｲｴ"}},
    {"Explain", {"--explain", "ｱｲｳ", "ｱｲｴ"}},
    {"ScreenTsv", {"screen", "ｱｲｳｴ", "register.tsv"}},
    {"ScreenJson", {"screen", "--format", "json", "ｱｲｳｴ", "register.tsv"}},
    // Far more than one buffer of output: the write fails half-way.
    {"ScreenAll", {"screen", "--all", "ｱｲｳｴ", "register.tsv"}},
    {"ScreenTop", {"screen", "--all", "--top", "3", "ｱｲｳｴ", "register.tsv"}},
    // What is asked for instead of results is checked as they are.
    {"Help", {"--help"}},
    {"Version", {"--version"}},
    {"ScreenHelp", {"screen", "--help"}},
};

const Output kOutputs[] = {
    {"FullDevice", BrokenOutput::FullDevice, ENOSPC},
    {"Closed", BrokenOutput::Closed, EBADF},
    {"PipeWithoutReader", BrokenOutput::PipeWithoutReader, EPIPE},
    {"FileAtSizeLimit", BrokenOutput::FileAtSizeLimit, EFBIG},
};

class LostOutputTest : public testing::TestWithParam<std::tuple<Command, Output>> {
protected:
    void SetUp() override {
        dir_.WriteFile("kesvoaiu.dat", SampleTables::Kana().Text());
        dir_.WriteFile("register.tsv", tools::GenerateRegister({20000, 5, tools::ReadingForm::HalfWidth}) +
                                           "S1\tｱｲｳｴ\n");
    }

    ScratchDirectory dir_;
};

TEST_P(LostOutputTest, FailsWithTheReasonAndNoSummary) {
    const auto& [command, output] = GetParam();
    const auto result = RunProgramWithBrokenOutput(VORUD_PATH, command.arguments, output.output, true);
    EXPECT_EQ(result.exitCode, 74);
    EXPECT_EQ(result.err, std::string("vorud: cannot write the results: ") + std::strerror(output.error) + "\n");
}

INSTANTIATE_TEST_SUITE_P(EveryOutput, LostOutputTest,
                         testing::Combine(testing::ValuesIn(kCommands), testing::ValuesIn(kOutputs)),
                         [](const testing::TestParamInfo<LostOutputTest::ParamType>& row) {
                             return std::string(std::get<0>(row.param).name) + "On" +
                                    std::get<1>(row.param).name;
                         });

// Under `| head` the shell expects the program to die of SIGPIPE quietly.
TEST(LostOutputSignalTest, APipeWithoutReaderStillEndsTheProgramBySigpipe) {
    ScratchDirectory dir;
    dir.WriteFile("kesvoaiu.dat", SampleTables::Kana().Text());
    for (const auto& arguments : {std::vector<std::string>{"ｱｲｳ", "ｱｲｴ"},
                                  std::vector<std::string>{"screen", "ｱｲｳｴ", "-"}}) {
        SCOPED_TRACE(arguments.front());
        const std::string input = "ｱｲｳｴ\n";
        const auto result = RunProgramWithBrokenOutput(VORUD_PATH, arguments,
                                                       BrokenOutput::PipeWithoutReader, false, &input);
        EXPECT_EQ(result.exitCode, 128 + SIGPIPE);
        EXPECT_EQ(result.err, "");
    }
}

}  // namespace
