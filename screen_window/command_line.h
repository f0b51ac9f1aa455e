// The screening window's command line: ruzov-izazizad-screen
// [--candidate NAME]... [REGISTER].
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace screen_window {

struct StartRequest {
    std::vector<std::string> candidates;  // as given, in order
    std::optional<std::string> registerPath;
};

// The request the arguments (after the program's name) make, or what is
// wrong with them. --candidate=NAME is taken too; "--" ends the options.
std::variant<StartRequest, std::string> ParseStartRequest(const std::vector<std::string>& arguments);

}  // namespace screen_window
