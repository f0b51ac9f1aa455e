// RunningProgram: a window program started in the background.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace testing_support {

// A window program started in the background on the offscreen platform, in
// the given working directory (by default the test's own), as a desktop
// starts it. Killed at the end if it is still running.
class RunningProgram {
public:
    explicit RunningProgram(const std::string& program, const std::filesystem::path& workingDirectory = {});
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;
    ~RunningProgram();

    // True once the program handles `signal` itself, as it does from start-up on.
    bool WaitUntilItCatches(int signal) const;
    // Where it runs, as the system sees it.
    std::filesystem::path WorkingDirectory() const;
    void Send(int signal) const;
    // The exit code, or 128 + the signal that killed it.
    int Wait();

private:
    pid_t pid_ = -1;
    bool waited_ = false;
};

}  // namespace testing_support
