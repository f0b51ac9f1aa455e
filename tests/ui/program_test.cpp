// The program as a user starts and stops it: a process of its own.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "tests/support/run_program.h"
#include "tests/support/scratch_directory.h"

namespace {

using ::testing::HasSubstr;

// Starts the program on the offscreen platform in a scratch directory.
class RunningProgram {
public:
    RunningProgram() {
        pid_ = ::fork();
        if (pid_ == 0) {
            ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
            ::execl(RUZOV_PROGRAM, RUZOV_PROGRAM, static_cast<char*>(nullptr));
            ::_exit(127);
        }
    }
    ~RunningProgram() {
        if (pid_ > 0 && !waited_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }

    // True once the program handles `signal` itself, as it does from start-up on.
    bool WaitUntilItCatches(int signal) const {
        for (int attempt = 0; attempt < 1000; ++attempt) {
            std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
            std::string line;
            while (std::getline(status, line)) {
                if (line.rfind("SigCgt:", 0) == 0) {
                    const unsigned long long caught = std::stoull(line.substr(7), nullptr, 16);
                    if (caught & (1ULL << (signal - 1))) return true;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    void Send(int signal) const { ::kill(pid_, signal); }

    // The exit code, or 128 + the signal that killed it.
    int Wait() {
        int status = 0;
        ::waitpid(pid_, &status, 0);
        waited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

private:
    pid_t pid_ = -1;
    bool waited_ = false;
};

class StopSignalTest : public ::testing::TestWithParam<int> {};

TEST_P(StopSignalTest, BeingAskedToStopEndsTheProgramWithZero) {
    const testing_support::ScratchDirectory directory;
    RunningProgram program;
    ASSERT_TRUE(program.WaitUntilItCatches(GetParam()));
    program.Send(GetParam());
    EXPECT_EQ(program.Wait(), 0);
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignalTest, ::testing::Values(SIGTERM, SIGHUP, SIGINT));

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
