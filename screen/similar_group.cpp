// Similar-group codes: the token syntax, the list and the column.
#include "screen/similar_group.h"

#include <algorithm>
#include <utility>

namespace screen {
namespace {

constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SeparatorLength(std::string_view text) {
    const char c = text.front();
    if (c == ' ' || c == '\t' || c == ',' || c == ';') return 1;
    return text.substr(0, kIdeographicSpace.size()) == kIdeographicSpace ? kIdeographicSpace.size() : 0;
}

// Calls `visit(token)` for every token between separators.
template <typename Visit>
void ForEachToken(std::string_view text, Visit&& visit) {
    while (!text.empty()) {
        if (const std::size_t separator = SeparatorLength(text)) {
            text.remove_prefix(separator);
            continue;
        }
        std::size_t end = 1;
        while (end < text.size() && SeparatorLength(text.substr(end)) == 0) ++end;
        visit(text.substr(0, end));
        text.remove_prefix(end);
    }
}

// True when a comma or semicolon of the list has no code before it (since
// the list's start or the comma or semicolon before) or after it.
bool HoldsEmptyCode(std::string_view list) {
    bool codeSince = false;
    while (!list.empty()) {
        const char c = list.front();
        const std::size_t separator = SeparatorLength(list);
        if (c == ',' || c == ';') {
            if (!codeSince) return true;
            codeSince = false;
        } else if (separator == 0) {
            codeSince = true;
        }
        list.remove_prefix(std::max<std::size_t>(separator, 1));
    }
    return !codeSince;
}

}  // namespace

std::string_view GroupText(const SimilarGroup& group) { return {group.data(), group.size()}; }

std::optional<SimilarGroup> ParseSimilarGroup(std::string_view token) {
    if (token.size() != 5 || !IsDigit(token[0]) || !IsDigit(token[1]) || !IsDigit(token[3]) ||
        !IsDigit(token[4])) {
        return std::nullopt;
    }
    char letter = token[2];
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    if (letter < 'A' || letter > 'Z') return std::nullopt;
    return SimilarGroup{token[0], token[1], letter, token[3], token[4]};
}

std::variant<std::vector<SimilarGroup>, std::string> ParseGroupList(std::string_view list) {
    std::vector<SimilarGroup> groups;
    std::optional<std::string> malformed;
    ForEachToken(list, [&](std::string_view token) {
        const std::optional<SimilarGroup> group = ParseSimilarGroup(token);
        if (group) groups.push_back(*group);
        else if (!malformed) malformed = std::string(token);
    });
    if (malformed) return *malformed;
    if (groups.empty()) return std::string(list);
    if (HoldsEmptyCode(list)) return std::string();
    return groups;
}

GroupFilter::GroupFilter(std::vector<SimilarGroup> wanted) : wanted_(std::move(wanted)) {}

GroupMatch GroupFilter::Match(std::string_view field) const {
    GroupMatch match;
    ForEachToken(field, [&](std::string_view token) {
        const std::optional<SimilarGroup> group = ParseSimilarGroup(token);
        if (!group) ++match.malformed;
        else if (std::find(wanted_.begin(), wanted_.end(), *group) != wanted_.end()) match.shared = true;
    });
    return match;
}

}  // namespace screen
