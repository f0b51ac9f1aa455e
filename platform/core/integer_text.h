// Reading integers from text: decimal and $hex, with the platform's syntax.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Reads an integer written as: any number of leading spaces (0x20 only), then
// either an optional sign and decimal digits, or "$" and hexadecimal digits,
// up to the end of the text. Nothing may follow the digits. Gives no value for
// any other text, and for a value outside 32 bits.
std::optional<std::int32_t> TryStrToInt(std::string_view text);

// As TryStrToInt, failing with EConvertError naming the text as given.
std::int32_t StrToInt(std::string_view text);

// Decimal, with a minus sign before a negative value and nothing else.
std::string IntToStr(std::int32_t value);

}  // namespace platform
