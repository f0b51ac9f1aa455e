// Register lines: where they end, how long they may be, and the check of text they hold.
#pragma once

#include <cstddef>
#include <string_view>

namespace screen {

// Register lines longer than this are skipped unread: no name is that long.
inline constexpr std::size_t kLongestRegisterLine = std::size_t{1} << 20;

// A register line ends with CR LF, LF or a lone CR, as a table line does.

// The length of the first line of `text` with its line break, or of the
// whole of `text` when it holds no break.
std::size_t FirstLineLength(std::string_view text);

// The length of the leading lines of `text` whose breaks are certain: a CR
// at the very end may yet be joined by an LF that follows, so it ends no
// line here. 0 when no such line is whole.
std::size_t CompleteLinesLength(std::string_view text);

// The line without its line break.
std::string_view WithoutLineEnd(std::string_view line);

// Whether `text` is well-formed UTF-8 without a NUL byte.
bool IsUtf8TextWithoutNul(std::string_view text);

}  // namespace screen
