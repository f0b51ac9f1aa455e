// Writing what --help and --version ask for, with the write checked.
#pragma once

#include <CLI/CLI.hpp>

namespace cli {

// Writes the help or the version that `call` asks for to standard output
// and gives its exit code; a write that fails (a full disk, a closed
// output) is a failed command, as for any results.
int WriteHelpOrVersion(const CLI::App& app, const CLI::Error& call);

}  // namespace cli
