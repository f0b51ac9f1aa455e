// Whether a typed candidate can be screened, and why not.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace screen_window {

// The message, UTF-8, that refuses the name as the judgement refuses it
// beside itself; nothing when it can be screened.
std::optional<std::string> CandidateRefusal(std::string_view utf8, bool fold);

// The names of a multi-line field: each line that is not empty, as typed
// (blanks are part of a name, and refuse it as they would on the command
// line).
std::vector<std::string> CandidateNames(std::string_view text);

}  // namespace screen_window
