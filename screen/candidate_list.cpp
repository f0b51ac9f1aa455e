// Cutting a candidates file into names.
#include "screen/candidate_list.h"

#include "platform/text/cp932_text.h"
#include "screen/register_line.h"

namespace screen {
namespace {

CandidateEntry Entry(std::uint64_t line, std::string_view text, TextEncoding encoding) {
    CandidateEntry entry{line, {}, std::nullopt};
    if (text.size() > kLongestRegisterLine) {
        entry.problem = SkipReason::LineTooLong;
    } else if (encoding == TextEncoding::Cp932) {
        std::optional<std::string> converted = platform::Cp932TextToUtf8(text);
        if (!converted) entry.problem = SkipReason::NotCp932Text;
        else entry.text = std::move(*converted);
    } else {
        entry.text = text;
    }
    // Text that is no UTF-8 is the checks' to refuse, as for a reading; a NUL
    // byte no command line can hold.
    if (!entry.problem && entry.text.find('\0') != std::string::npos) {
        entry.text.clear();
        entry.problem = SkipReason::NotText;
    }
    return entry;
}

}  // namespace

std::vector<CandidateEntry> ReadCandidates(std::string_view bytes, TextEncoding encoding) {
    if (encoding == TextEncoding::Utf8) bytes = WithoutByteOrderMark(bytes);
    std::vector<CandidateEntry> candidates;
    std::uint64_t line = 0;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find_first_of("\r\n");
        const std::string_view text = bytes.substr(0, end);
        std::size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
        if (end != std::string_view::npos && bytes[end] == '\r' && next < bytes.size() && bytes[next] == '\n') ++next;
        bytes.remove_prefix(next);
        ++line;
        if (!text.empty()) candidates.push_back(Entry(line, text, encoding));
    }
    return candidates;
}

}  // namespace screen
