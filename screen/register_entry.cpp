#include "screen/register_entry.h"

#include <unicode/utf8.h>

#include <cstdint>
#include <cstring>

namespace screen {

bool IsUtf8TextWithoutNul(std::string_view text) {
    const auto length = static_cast<int32_t>(text.size());
    for (int32_t i = 0; i < length;) {
        const auto byte = static_cast<unsigned char>(text[static_cast<std::size_t>(i)]);
        if (byte >= 0x01 && byte < 0x80) {
            ++i;
            continue;
        }
        UChar32 c = 0;
        // ICU's macro converts between its integer types freely.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wsign-conversion"
        U8_NEXT(text.data(), i, length, c);
#pragma GCC diagnostic pop
        if (c <= 0) return false;  // ill-formed (negative) or NUL
    }
    return true;
}

std::string_view WithoutLineEnd(std::string_view line) {
    if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

std::variant<RegisterEntry, SkipReason> ParseRegisterFields(std::string_view line) {
    if (line.size() > kLongestRegisterLine) return SkipReason::LineTooLong;
    RegisterEntry entry{{}, line};
    if (const void* tab = std::memchr(line.data(), '\t', line.size())) {
        const auto at = static_cast<std::size_t>(static_cast<const char*>(tab) - line.data());
        entry.id = line.substr(0, at);
        entry.reading = line.substr(at + 1);
        entry.reading = entry.reading.substr(0, entry.reading.find('\t'));
    }
    if (!IsUtf8TextWithoutNul(entry.id)) return SkipReason::NotText;
    if (entry.reading.empty()) return SkipReason::NoReading;
    return entry;
}

std::variant<RegisterEntry, SkipReason> ParseRegisterLine(std::string_view line) {
    auto parsed = ParseRegisterFields(line);
    if (const auto* entry = std::get_if<RegisterEntry>(&parsed); entry && !IsUtf8TextWithoutNul(entry->reading)) {
        return SkipReason::NotText;
    }
    return parsed;
}

}  // namespace screen
