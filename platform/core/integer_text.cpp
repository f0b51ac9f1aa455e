// Reading integers from text: decimal and $hex, with the platform's syntax.
#include "platform/core/integer_text.h"

#include <cstdint>

#include "platform/core/errors.h"

namespace platform {
namespace {

int DigitValue(char c, int base) {
    int value = -1;
    if (c >= '0' && c <= '9') value = c - '0';
    else if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
    return value < base ? value : -1;
}

// Digits up to the end of the text; at least one, and the magnitude must fit.
std::optional<std::int64_t> Magnitude(std::string_view digits, int base) {
    if (digits.empty()) return std::nullopt;
    std::int64_t magnitude = 0;
    for (const char c : digits) {
        const int digit = DigitValue(c, base);
        if (digit < 0) return std::nullopt;
        magnitude = magnitude * base + digit;
        if (magnitude > (std::int64_t{1} << 32)) return std::nullopt;
    }
    return magnitude;
}

}  // namespace

std::optional<std::int32_t> TryStrToInt(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    text.remove_prefix(first);

    std::int64_t value = 0;
    if (text.front() == '$') {
        const auto magnitude = Magnitude(text.substr(1), 16);
        if (!magnitude || *magnitude > UINT32_MAX) return std::nullopt;
        // A hexadecimal text gives the 32-bit pattern it spells.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(*magnitude));
    }
    const bool negative = text.front() == '-';
    if (negative || text.front() == '+') text.remove_prefix(1);
    const auto magnitude = Magnitude(text, 10);
    if (!magnitude) return std::nullopt;
    value = negative ? -*magnitude : *magnitude;
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::int32_t StrToInt(std::string_view text) {
    const auto value = TryStrToInt(text);
    if (!value) throw EConvertError::NotAnInteger(text);
    return *value;
}

std::string IntToStr(std::int32_t value) { return std::to_string(value); }

}  // namespace platform
