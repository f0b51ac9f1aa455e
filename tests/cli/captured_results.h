// A command's results written through the checked output to a temporary file, and read back.
#pragma once

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

#include "cli/result_output.h"

namespace testing_support {

// Runs `command(out)` with `out` a checked result output on an unnamed
// temporary file; gives its exit code and sets `results` to what reached
// the file.
template <typename Command>
int RunCapturingResults(Command&& command, std::string& results) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::tmpfile(), &std::fclose);
    if (!file) throw std::runtime_error("no temporary file for the results");
    int exitCode = 0;
    {
        cli::ResultOutput out(fileno(file.get()));
        exitCode = command(out);
        out.Finish();
    }
    std::rewind(file.get());
    results.clear();
    char bytes[4096];
    for (std::size_t n; (n = std::fread(bytes, 1, sizeof bytes, file.get())) > 0;) results.append(bytes, n);
    return exitCode;
}

}  // namespace testing_support
