// A command's results, written through a ResultOutput into a temporary file
// and read back, for the in-process tests of the commands.
#pragma once

#include <cstdio>
#include <string>

#include "cli/result_output.h"

namespace testing_support {

// Runs `command(out)` with `out` writing to a fresh temporary file, and
// gives what reached the file.
template <typename Command>
std::string CapturedResults(Command&& command) {
    std::FILE* file = std::tmpfile();
    if (!file) return "(no temporary file)";
    {
        cli::ResultOutput out(fileno(file));
        command(out);
        out.Finish();
    }
    std::string bytes;
    std::rewind(file);
    char block[4096];
    for (std::size_t got; (got = std::fread(block, 1, sizeof block, file)) > 0;) bytes.append(block, got);
    std::fclose(file);
    return bytes;
}

}  // namespace testing_support
