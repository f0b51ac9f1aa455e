// Reading one register line into its id and reading, or the reason it is skipped.
#pragma once

#include <cstddef>
#include <string_view>
#include <variant>

#include "screen/skip_reason.h"

namespace screen {

// Register lines longer than this are skipped unread: no name is that long.
inline constexpr std::size_t kLongestRegisterLine = std::size_t{1} << 20;

// One register line: a reading alone, or ID<TAB>READING[<TAB>anything].
struct RegisterEntry {
    std::string_view id;       // empty for a reading alone
    std::string_view reading;  // UTF-8 text, never empty
};

// The line without its line break: a CR before the LF is dropped too.
std::string_view WithoutLineEnd(std::string_view line);

// The fields of a line without its line break. The ID and the reading must
// be UTF-8 text without NUL bytes; what follows a second tab is not read.
std::variant<RegisterEntry, SkipReason> ParseRegisterLine(std::string_view line);

bool IsUtf8TextWithoutNul(std::string_view text);

}  // namespace screen
