#include "screen/register_entry.h"

#include "screen/utf8_text.h"

namespace screen {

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
