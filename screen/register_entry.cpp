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

std::size_t FirstLineLength(std::string_view text) {
    const std::size_t end = text.find_first_of("\r\n");
    if (end == std::string_view::npos) return text.size();
    const bool crLf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
    return end + (crLf ? 2 : 1);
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

std::variant<RegisterEntry, SkipReason> ParseRegisterLine(std::string_view line) {
    if (line.size() > kLongestRegisterLine) return SkipReason::LineTooLong;
    RegisterEntry entry{{}, line};
    if (const std::size_t tab = line.find('\t'); tab != std::string_view::npos) {
        entry.id = line.substr(0, tab);
        entry.reading = line.substr(tab + 1);
        entry.reading = entry.reading.substr(0, entry.reading.find('\t'));
    }
    // The ID is printed as it stands, so it must be text. A reading that is
    // no UTF-8 is refused by the checks, as the single judgement refuses
    // it; a NUL byte no command line can hold.
    if (!IsUtf8TextWithoutNul(entry.id) || entry.reading.find('\0') != std::string_view::npos) {
        return SkipReason::NotText;
    }
    if (entry.reading.empty()) return SkipReason::NoReading;
    return entry;
}

}  // namespace screen
