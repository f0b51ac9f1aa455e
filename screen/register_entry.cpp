#include "screen/register_entry.h"

#include <unicode/utf8.h>

#include <cstdint>
#include <cstring>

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

std::size_t FirstLineLength(std::string_view text) {
    // Two memchr scans: the LF, then a CR before it; a search for either
    // byte at once goes byte by byte.
    const char* data = text.data();
    const auto* lineFeed = static_cast<const char*>(std::memchr(data, '\n', text.size()));
    const std::size_t lineFeedAt = lineFeed ? static_cast<std::size_t>(lineFeed - data) : text.size();
    if (const auto* cr = static_cast<const char*>(std::memchr(data, '\r', lineFeedAt))) {
        const auto crAt = static_cast<std::size_t>(cr - data);
        return crAt + (lineFeed && crAt + 1 == lineFeedAt ? 2 : 1);
    }
    return lineFeed ? lineFeedAt + 1 : text.size();
}

std::size_t CompleteLinesLength(std::string_view text) {
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    const std::size_t last = text.find_last_of("\r\n");
    return last == std::string_view::npos ? 0 : last + 1;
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
