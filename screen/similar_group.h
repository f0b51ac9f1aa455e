// Similar-group codes (25A01): reading them from the command line and from a
// register's groups column, and the filter that keeps marks of similar goods.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace screen {

// Two digits, a letter, two digits; the letter upper-case.
using SimilarGroup = std::array<char, 5>;

std::string_view GroupText(const SimilarGroup& group);

// The code a token spells, upper-casing its letter; nothing when the token
// is not two digits, a letter and two digits.
std::optional<SimilarGroup> ParseSimilarGroup(std::string_view token);

// A command line's list of codes, separated as in a groups column, but with
// a code between every two commas or semicolons and at both ends. Gives the
// codes in order, or the first token that is no code (the whole list when it
// holds no token at all; an empty token for an empty code).
std::variant<std::vector<SimilarGroup>, std::string> ParseGroupList(std::string_view list);

// What a register's groups column says about one line beside the wanted codes.
struct GroupMatch {
    bool shared = false;          // one of its valid codes is wanted
    std::uint32_t malformed = 0;  // tokens that are no code
};

// Keeps the lines whose goods are similar to the wanted ones: those whose
// groups column shares a code with the list.
class GroupFilter {
public:
    explicit GroupFilter(std::vector<SimilarGroup> wanted);

    const std::vector<SimilarGroup>& Wanted() const { return wanted_; }

    // Reads a groups column: codes separated by blanks (ASCII or the
    // ideographic space), commas or semicolons, any number of them.
    GroupMatch Match(std::string_view field) const;

private:
    std::vector<SimilarGroup> wanted_;
};

}  // namespace screen
