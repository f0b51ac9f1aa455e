// The checks a candidate passes before it is screened.
#include "screen_window/candidate_refusal.h"

#include <algorithm>

#include "screen/candidate_check.h"
#include "screen/candidate_list.h"

namespace screen_window {

std::optional<std::string> CandidateRefusal(std::string_view utf8, bool fold) {
    const std::vector<screen::CandidateEntry> typed{{1, std::string(utf8), std::nullopt}};
    return screen::CheckedCandidates(typed, fold).front().refusal;
}

std::vector<std::string> CandidateNames(std::string_view text) {
    std::vector<std::string> names;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (!line.empty()) names.emplace_back(line);
    }
    return names;
}

}  // namespace screen_window
