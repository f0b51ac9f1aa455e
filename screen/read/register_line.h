// Register lines: where they end, how long they may be, and the check of text they hold.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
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

// Whether `text` is well-formed UTF-8 without a NUL byte, of any length:
// IsUtf8TextWithoutNul's own.
bool IsUtf8TextWithoutNulScanned(std::string_view text);

// Whether the eight bytes at `bytes` are ASCII without a NUL.
inline bool IsAsciiWordWithoutNul(const char* bytes) {
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kHighBits = 0x8080808080808080;
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    // A high bit, or a zero byte (whose borrow sets its high bit).
    return ((word | ((word - kOnes) & ~word)) & kHighBits) == 0;
}

// Whether `text` is well-formed UTF-8 without a NUL byte. Inline for the
// id of every register line, mostly ASCII: from 8 to 16 bytes it takes two
// words, the first eight and the last eight.
inline bool IsUtf8TextWithoutNul(std::string_view text) {
    const std::size_t size = text.size();
    if (size >= 8 && size <= 16 && IsAsciiWordWithoutNul(text.data()) &&
        IsAsciiWordWithoutNul(text.data() + size - 8)) {
        return true;
    }
    return IsUtf8TextWithoutNulScanned(text);
}

}  // namespace screen
