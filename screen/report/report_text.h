// Pieces of text the row writers append: numbers, and names as judged in
// UTF-8, made fast for the names a register holds.
#pragma once

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace screen {

// Appends the UTF-8 of `cp932`: ASCII and half-width katakana by
// arithmetic, anything else through the conversion.
void AppendUtf8Of(std::string_view cp932, std::string& out);

// A number in decimal.
inline void AppendNumber(std::int64_t value, std::string& out) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

// The two names of a pair as one text: "FIRST / SECOND", UTF-8.
void AppendJudgedPair(std::string_view first, std::string_view second, std::string& out);

}  // namespace screen
