// The options a program's --help lists, read back so that tests can hold
// documents and the completion to the program's own definition.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

struct HelpOption {
    std::vector<std::string> names;   // every spelling: "-j", "--jobs"
    std::vector<std::string> values;  // the choices of "--format tsv|json|csv|html"; empty otherwise
};

// The options of the "Options:" section of a help text, in its order. Each
// line there is "  NAMES[ VALUE]" and then, after a run of blanks, the
// description.
std::vector<HelpOption> ParseHelpOptions(std::string_view help);

// The options a program prints for `arguments` (such as {"--help"}); the
// help must succeed and list --help itself, so that a change of the help's
// shape fails here and not as options silently missing.
std::vector<HelpOption> HelpOptionsOf(const std::string& program, const std::vector<std::string>& arguments);

// Every spelling of every option, in the help's order.
std::vector<std::string> AllNames(const std::vector<HelpOption>& options);

// The option spelt `name`, or nullptr.
const HelpOption* FindOption(const std::vector<HelpOption>& options, std::string_view name);

}  // namespace testing_support
