// Numbers and names as the row writers append them.
#include "screen/report/report_text.h"

#include <algorithm>

#include "platform/text/cp932_text.h"

namespace screen {
namespace {

bool IsHalfWidthKana(unsigned char byte) { return byte >= 0xA1 && byte <= 0xDF; }

}  // namespace

void AppendUtf8Of(std::string_view cp932, std::string& out) {
    const bool simple = std::all_of(cp932.begin(), cp932.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x80 || IsHalfWidthKana(static_cast<unsigned char>(c));
    });
    if (!simple) {
        out += platform::Cp932ToUtf8(cp932);
        return;
    }
    // Room for three bytes a character, written in place and cut to size.
    const std::size_t start = out.size();
    out.resize(start + 3 * cp932.size());
    char* to = out.data() + start;
    for (const char c : cp932) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            *to++ = c;
            continue;
        }
        // U+FF61..U+FF9F: EF BD A1..BF, EF BE 80..9F.
        *to++ = '\xEF';
        *to++ = static_cast<char>(byte < 0xC0 ? 0xBD : 0xBE);
        *to++ = static_cast<char>(byte < 0xC0 ? byte : byte - 0x40);
    }
    out.resize(static_cast<std::size_t>(to - out.data()));
}

void AppendJudgedPair(std::string_view first, std::string_view second, std::string& out) {
    AppendUtf8Of(first, out);
    out += " / ";
    AppendUtf8Of(second, out);
}

}  // namespace screen
