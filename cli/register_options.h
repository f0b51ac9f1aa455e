// The screen's options for reading a register export: its syntax, encoding,
// header row and columns, and the similar-group codes to keep.
#pragma once

#include <CLI/CLI.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "screen/register_layout.h"
#include "screen/similar_group.h"

namespace cli {

// The options as given.
struct RegisterOptionText {
    std::optional<std::string> input;  // tsv or csv; none: by the file name
    std::string encoding = "utf8";
    bool header = false;
    std::optional<std::string> idColumn;
    std::optional<std::string> readingColumn;
    std::optional<std::string> groupsColumn;
    std::optional<std::string> groups;  // --group
};

// Adds the options to `app`; gives them in the order they are declared.
std::vector<const CLI::Option*> AddRegisterOptions(CLI::App& app, RegisterOptionText& text);

struct RegisterOptions {
    screen::RegisterLayout layout;
    std::optional<screen::GroupFilter> groups;
};

// Takes the columns of a register database's snapshot into the options;
// gives what is wrong when the options choose a layout of their own.
std::optional<std::string> UseDatabaseLayout(RegisterOptionText& text);

// The layout and the group filter that the options give for the register
// named `registerPath`; or what is wrong with them, for a usage error.
std::variant<RegisterOptions, std::string> ResolveRegisterOptions(const RegisterOptionText& text,
                                                                  std::string_view registerPath);

}  // namespace cli
