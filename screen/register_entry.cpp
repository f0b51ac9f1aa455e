// Reading one register line into its id and reading, or the reason it is skipped.
#include "screen/register_entry.h"

#include <unicode/utf8.h>

#include <cstdint>

#include "platform/text/next_code_point.h"

namespace screen {

bool IsUtf8TextWithoutNul(std::string_view text) {
    const auto length = static_cast<int32_t>(text.size());
    for (int32_t i = 0; i < length;) {
        const auto byte = static_cast<unsigned char>(text[static_cast<std::size_t>(i)]);
        if (byte >= 0x01 && byte < 0x80) {
            ++i;
            continue;
        }
        const UChar32 c = platform::NextCodePoint(text.data(), i, length);
        if (c <= 0) return false;  // ill-formed (negative) or NUL
    }
    return true;
}

std::string_view WithoutLineEnd(std::string_view line) {
    if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

std::variant<RegisterEntry, SkipReason> ParseRegisterLine(std::string_view line) {
    if (line.size() > kLongestRegisterLine) return SkipReason::LineTooLong;
    RegisterEntry entry{{}, line};
    if (const std::size_t tab = line.find('\t'); tab != std::string_view::npos) {
        entry.id = line.substr(0, tab);
        entry.reading = line.substr(tab + 1);
        entry.reading = entry.reading.substr(0, entry.reading.find('\t'));
    }
    if (!IsUtf8TextWithoutNul(entry.id) || !IsUtf8TextWithoutNul(entry.reading)) {
        return SkipReason::NotText;
    }
    if (entry.reading.empty()) return SkipReason::NoReading;
    return entry;
}

}  // namespace screen
