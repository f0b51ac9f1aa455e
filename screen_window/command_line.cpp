// Reading the screening window's command line.
#include "screen_window/command_line.h"

#include "build_version.h"

namespace screen_window {

std::string HelpText() {
    return "Opens the screening window, which screens candidate names against a register\n"
           "export or database and lists the marks that sound alike, as 'vorud screen' does.\n"
           "Exit status: 0 closed, 1 no display to open the window on, 64 wrong usage.\n"
           "Usage: ruzov-izazizad-screen [--candidate NAME]... [REGISTER]\n"
           "\n"
           "Positionals:\n"
           "  REGISTER                    Register file to open, named from the folder the window is started in\n"
           "\n"
           "Options:\n"
           "  -h,--help                   Print this help message and exit\n"
           "  --version                   Display program version information and exit\n"
           "  --candidate NAME            A name to screen (UTF-8); give it once for each name\n";
}

std::string VersionLine() { return std::string("ruzov-izazizad-screen ") + RUZOV_VERSION + "\n"; }

std::optional<std::string> AnswerWithoutWindow(const std::vector<std::string>& arguments) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--") break;
        if (argument == "--candidate") ++i;  // its name may be anything
        else if (argument == "--help" || argument == "-h") return HelpText();
        else if (argument == "--version") return VersionLine();
    }
    return std::nullopt;
}

std::variant<StartRequest, std::string> ParseStartRequest(const std::vector<std::string>& arguments) {
    constexpr std::string_view kCandidate = "--candidate";
    StartRequest request;
    bool options = true;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (options && argument == "--") {
            options = false;
        } else if (options && argument == kCandidate) {
            if (i + 1 == arguments.size()) return std::string("--candidate needs a name");
            request.candidates.push_back(arguments[++i]);
        } else if (options && argument.starts_with(std::string(kCandidate) + "=")) {
            request.candidates.push_back(argument.substr(kCandidate.size() + 1));
        } else if (options && argument.size() > 1 && argument.starts_with('-')) {
            return "unknown option " + argument;
        } else if (request.registerPath) {
            return "only one register can be opened: " + argument;
        } else {
            request.registerPath = argument;
        }
    }
    return request;
}

}  // namespace screen_window
