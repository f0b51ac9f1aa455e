// The screening window's command line: ruzov-izazizad-screen
// [--candidate NAME]... [REGISTER], or --help or --version.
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

// What is printed for --help, and the line for --version.
std::string HelpText();
std::string VersionLine();

// The text --help or --version (-h too, before any "--") asks for, to be
// printed before any window is made, so that no display is needed for it.
std::optional<std::string> AnswerWithoutWindow(const std::vector<std::string>& arguments);

// The request the arguments (after the program's name) make, or what is
// wrong with them. --candidate=NAME is taken too; "--" ends the options.
std::variant<StartRequest, std::string> ParseStartRequest(const std::vector<std::string>& arguments);

}  // namespace screen_window
