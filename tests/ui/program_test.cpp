// The program as a user starts and stops it: a process of its own.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/support/run_program.h"
#include "tests/support/running_program.h"
#include "tests/support/scratch_directory.h"

namespace {

using ::testing::HasSubstr;

using testing_support::RunningProgram;

class StopSignalTest : public ::testing::TestWithParam<int> {};

TEST_P(StopSignalTest, BeingAskedToStopEndsTheProgramWithZero) {
    const testing_support::ScratchDirectory directory;
    RunningProgram program(RUZOV_PROGRAM);
    ASSERT_TRUE(program.WaitUntilItCatches(GetParam()));
    program.Send(GetParam());
    EXPECT_EQ(program.Wait(), 0);
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignalTest, ::testing::Values(SIGTERM, SIGHUP, SIGINT),
                         [](const auto& row) { return std::string("SIG") + ::sigabbrev_np(row.param); });

TEST(Program, WithoutADisplayItEndsWithOneAndSaysWhyOnStandardError) {
    const std::string display = ::getenv("DISPLAY") ? ::getenv("DISPLAY") : "";
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    const testing_support::ProgramResult result = testing_support::RunProgram(RUZOV_PROGRAM, {});
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (!display.empty()) ::setenv("DISPLAY", display.c_str(), 1);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(result.err, HasSubstr("ｱﾌﾟﾘｹｰｼｮﾝ ｴﾗｰ\n"));
    EXPECT_THAT(result.err, HasSubstr(RUZOV_PROGRAM));
}

}  // namespace
