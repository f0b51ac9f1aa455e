// Converting between UTF-8 and code page 932 with iconv.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Code page 932 bytes of a UTF-8 text. A character that code page 932 cannot
// express, and every byte that is no valid UTF-8, becomes '?'.
std::string Utf8ToCp932(std::string_view utf8);

// UTF-8 text of code page 932 bytes. A byte that begins no valid code page 932
// character becomes U+FFFD, and reading goes on with the next byte.
std::string Cp932ToUtf8(std::string_view cp932);

// UTF-8 text of code page 932 bytes that are valid text throughout; nothing
// when any byte begins no valid character (for files that say they are code
// page 932, where such a byte means the file is not).
std::optional<std::string> Cp932TextToUtf8(std::string_view cp932);

}  // namespace platform
