// Writing what --help and --version ask for, with the write checked.
#pragma once

#include <CLI/CLI.hpp>

#include <string>
#include <string_view>

namespace cli {

// Writes the help or the version that `call` asks for to standard output
// and gives its exit code; a write that fails (a full disk, a closed
// output) is a failed command, as for any results.
int WriteHelpOrVersion(const CLI::App& app, const CLI::Error& call);

// Tells a wrong command line of `command` ("screen") on standard error, with
// its usage and where to read more, and gives the exit code of wrong usage.
int UsageError(std::string_view command, std::string_view usage, const std::string& problem);

}  // namespace cli
