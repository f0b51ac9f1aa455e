// The checks a candidate passes before it is screened.
#include "screen_window/candidate_refusal.h"

#include <algorithm>

#include "engine/mark_check.h"
#include "platform/text/cp932_text.h"
#include "screen/typed_mark.h"

namespace screen_window {

std::optional<std::string> CandidateRefusal(std::string_view utf8, bool fold) {
    const screen::TypedMark typed = screen::TypeMark(utf8, fold);
    const engine::MarkCheck check = engine::CheckMarks(typed.mark, typed.mark, typed.text);
    if (check.Accepted()) return std::nullopt;
    return platform::Cp932ToUtf8(engine::RejectionText(*check.rejection));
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
