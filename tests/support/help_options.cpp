// The options a program's --help lists, read back from its text.
#include "tests/support/help_options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "tests/support/run_program.h"
#include "tests/support/split_text.h"

namespace testing_support {
namespace {

// "-j,--jobs N" from "  -j,--jobs N                 Worker threads": what
// stands before the first run of two blanks.
std::string_view OptionColumn(std::string_view line) {
    line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
    return line.substr(0, line.find("  "));
}

HelpOption ParseOptionColumn(std::string_view column) {
    const std::size_t blank = column.find(' ');
    HelpOption option;
    option.names = Split(std::string(column.substr(0, blank)), ',');
    if (blank != std::string_view::npos) {
        const std::string valueText(column.substr(blank + 1));
        if (valueText.find('|') != std::string::npos) option.values = Split(valueText, '|');
    }
    return option;
}

}  // namespace

std::vector<HelpOption> ParseHelpOptions(std::string_view help) {
    std::vector<HelpOption> options;
    bool inOptions = false;
    std::istringstream lines{std::string(help)};
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] != ' ') {
            inOptions = line == "Options:";
            continue;
        }
        const std::string_view column = OptionColumn(line);
        if (inOptions && !column.empty() && column[0] == '-') options.push_back(ParseOptionColumn(column));
    }
    return options;
}

std::vector<HelpOption> HelpOptionsOf(const std::string& program, const std::vector<std::string>& arguments) {
    const ProgramResult run = RunProgram(program, arguments);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    std::vector<HelpOption> options = ParseHelpOptions(run.out);
    EXPECT_NE(FindOption(options, "--help"), nullptr) << "no --help among the options read from:\n" << run.out;
    return options;
}

std::vector<std::string> AllNames(const std::vector<HelpOption>& options) {
    std::vector<std::string> names;
    for (const HelpOption& option : options) names.insert(names.end(), option.names.begin(), option.names.end());
    return names;
}

const HelpOption* FindOption(const std::vector<HelpOption>& options, std::string_view name) {
    for (const HelpOption& option : options)
        if (std::find(option.names.begin(), option.names.end(), name) != option.names.end()) return &option;
    return nullptr;
}

}  // namespace testing_support
