// The options more than one vorud command takes, each declared here once:
// its name, its help and its check are the same wherever it is taken.
#pragma once

#include <CLI/CLI.hpp>

#include <initializer_list>
#include <string>

namespace cli {

// -C DIR: where the tables are read from.
CLI::Option* AddTablesOption(CLI::App& app, std::string& directory);

// The options the single judgement and the screen both take: where the
// tables are, and whether names are folded to half-width first.
void AddSharedOptions(CLI::App& app, std::string& directory, bool& fold);

// -j, --jobs N: the screen's worker threads.
CLI::Option* AddJobsOption(CLI::App& app, unsigned& jobs);

// --format, one of `formats`, shown as their list.
CLI::Option* AddFormatOption(CLI::App& app, std::string& format, std::initializer_list<const char*> formats,
                             const std::string& help = "Output format");

// --excel: CSV for a spreadsheet.
CLI::Option* AddExcelFlag(CLI::App& app, bool& excel);

// --status current|all: which marks of a register database are read.
template <typename Status>
CLI::Option* AddStatusOption(CLI::App& app, Status& status, const std::string& help) {
    return app.add_option("--status", status, help)
        ->option_text("current|all")
        ->check(CLI::IsMember({"current", "all"}));
}

}  // namespace cli
