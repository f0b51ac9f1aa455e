// Reading the screening window's command line.
#include "screen_window/command_line.h"

namespace screen_window {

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
