// Writing what --help and --version ask for, with the write checked.
#include "cli/help_output.h"

#include <unistd.h>

#include <iostream>

#include "cli/exit_codes.h"
#include "cli/result_output.h"

namespace cli {

int WriteHelpOrVersion(const CLI::App& app, const CLI::Error& call) {
    ResultOutput out(STDOUT_FILENO);
    const int exitCode = app.exit(call, out, std::cerr);
    if (!out.Finish()) return ReportWriteFailure(out, std::cerr);
    return exitCode;
}

int UsageError(std::string_view command, std::string_view usage, const std::string& problem) {
    std::cerr << "vorud " << command << ": " << problem << '\n'
              << usage << "Run 'vorud " << command << " --help' for more.\n";
    return kExitUsage;
}

}  // namespace cli
