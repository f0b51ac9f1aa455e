// A plain reference reading of a register file for the register fuzzer.
#include "tests/fuzz/reference_register.h"

#include "tests/fuzz/utf8_pieces.h"

namespace fuzzing {
namespace {

bool IsText(std::string_view field) {
    return IsWellFormedUtf8(field) && field.find('\0') == std::string_view::npos;
}

}  // namespace

std::vector<ReferenceRegisterLine> ReferenceRegisterLines(std::string_view bytes) {
    std::vector<ReferenceRegisterLine> lines;
    const std::string_view byteOrderMark = "\xEF\xBB\xBF";
    std::size_t start = bytes.substr(0, 3) == byteOrderMark ? 3 : 0;
    for (std::size_t at = start; at < bytes.size(); ++at) {
        if (bytes[at] != '\r' && bytes[at] != '\n') continue;
        lines.push_back({lines.size() + 1, bytes.substr(start, at - start)});
        if (bytes[at] == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n') ++at;
        start = at + 1;
    }
    if (start < bytes.size()) lines.push_back({lines.size() + 1, bytes.substr(start)});
    return lines;
}

ReferenceFields ReferenceFieldsOf(std::string_view line) {
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) return {{}, line};
    const std::string_view rest = line.substr(tab + 1);
    return {line.substr(0, tab), rest.substr(0, rest.find('\t'))};
}

bool ReferenceFieldsAreText(const ReferenceFields& fields) {
    return IsText(fields.id) && fields.reading.find('\0') == std::string_view::npos;
}

bool IsPaddedFrom(std::string_view padded, std::string_view mark) {
    if (padded.size() <= mark.size() || padded.size() > mark.size() + 2 || mark.empty() ||
        padded.front() != mark.front()) {
        return false;
    }
    // Left to right, a byte that is not the mark's next one must be an
    // inserted zero; where the mark has a zero itself, taking either is the
    // same.
    std::size_t m = 0;
    for (const char c : padded) {
        if (m < mark.size() && c == mark[m]) ++m;
        else if (c != '0') return false;
    }
    return m == mark.size();
}

}  // namespace fuzzing
