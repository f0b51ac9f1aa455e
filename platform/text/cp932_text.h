// Converting between UTF-8 and code page 932 with iconv.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Code page 932 bytes of a UTF-8 text, and whether they hold all of it.
struct Cp932Conversion {
    // One '?' stands in for each character code page 932 cannot express and
    // for each byte that is no valid UTF-8.
    std::string bytes;
    bool notUtf8 = false;         // some bytes were no valid UTF-8
    bool unrepresentable = false;  // some character has no code in code page 932

    // True when the bytes say exactly what the text said.
    bool Whole() const { return !notUtf8 && !unrepresentable; }
};

Cp932Conversion CheckedUtf8ToCp932(std::string_view utf8);

// The bytes of CheckedUtf8ToCp932 alone, for text that is only shown.
std::string Utf8ToCp932(std::string_view utf8);

// UTF-8 text of code page 932 bytes. A byte that begins no valid code page 932
// character becomes U+FFFD, and reading goes on with the next byte.
std::string Cp932ToUtf8(std::string_view cp932);

// UTF-8 text of code page 932 bytes that are valid text throughout; nothing
// when any byte begins no valid character (for files that say they are code
// page 932, where such a byte means the file is not).
std::optional<std::string> Cp932TextToUtf8(std::string_view cp932);

}  // namespace platform
