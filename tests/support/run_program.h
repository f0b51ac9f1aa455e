// RunProgram: a program run to its end, with its output and exit code.
#pragma once

#include <string>
#include <vector>

namespace testing_support {

struct ProgramResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs a program with arguments (no shell), standard input from /dev/null or
// from `input`, and collects what it writes and its exit code.
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                         const std::string* input = nullptr);

}  // namespace testing_support
