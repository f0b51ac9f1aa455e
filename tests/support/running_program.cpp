// RunningProgram: a window program started in the background.
#include "tests/support/running_program.h"

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace testing_support {

// Starts a program in a forked child and follows it from outside, through its process id and its
// entries in /proc. A caller that wants to signal the program first waits until it catches that
// signal, then sends it and collects the exit code with Wait. In the child, exit code 126 means
// the working directory could not be entered and 127 that the program could not be started.
RunningProgram::RunningProgram(const std::string& program, const std::filesystem::path& workingDirectory) {
    pid_ = ::fork();
    if (pid_ == 0) {
        if (!workingDirectory.empty() && ::chdir(workingDirectory.c_str()) != 0) ::_exit(126);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
}

RunningProgram::~RunningProgram() {
    // After Wait the id is released and may belong to another process, so it must not be signalled
    // again.
    if (pid_ > 0 && !waited_) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
}

bool RunningProgram::WaitUntilItCatches(int signal) const {
    // Polls for about ten seconds: 1000 attempts, 10 ms apart.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.rfind("SigCgt:", 0) == 0) {
                const unsigned long long caught = std::stoull(line.substr(7), nullptr, 16);
                // The mask holds signal n at bit n - 1: SIGTERM (15) is bit 14, 0x4000.
                if (caught & (1ULL << (signal - 1))) return true;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

std::filesystem::path RunningProgram::WorkingDirectory() const {
    std::error_code failed;
    // With the error code given, an unreadable link yields an empty path instead of an exception.
    return std::filesystem::read_symlink("/proc/" + std::to_string(pid_) + "/cwd", failed);
}

void RunningProgram::Send(int signal) const { ::kill(pid_, signal); }

int RunningProgram::Wait() {
    int status = 0;
    ::waitpid(pid_, &status, 0);
    waited_ = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace testing_support
