// Escaping what a terminal would act on in text repeated from the input.
#include "screen/visible_text.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "platform/text/next_code_point.h"

namespace screen {
namespace {

bool IsBidirectionalControl(UChar32 c) {
    return c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

void AppendEscape(std::string& shown, const char* format, unsigned value) {
    char escaped[16];
    std::snprintf(escaped, sizeof escaped, format, value);
    shown += escaped;
}

}  // namespace

std::string VisibleText(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    // Positions are 32-bit for the decoding; no message repeats that much.
    const auto length = static_cast<int32_t>(std::min<std::size_t>(text.size(), INT32_MAX));
    for (int32_t i = 0; i < length;) {
        const int32_t start = i;
        const UChar32 c = platform::NextCodePoint(text.data(), i, length);
        if (c < 0) {
            for (int32_t b = start; b < i; ++b) {
                AppendEscape(shown, "\\x%02X", static_cast<unsigned char>(text[static_cast<std::size_t>(b)]));
            }
        } else if (c == '\\') {
            shown += "\\\\";
        } else if (c == '\t') {
            shown += "\\t";
        } else if (c == '\n') {
            shown += "\\n";
        } else if (c == '\r') {
            shown += "\\r";
        } else if (c < 0x20 || c == 0x7F) {
            AppendEscape(shown, "\\x%02X", static_cast<unsigned>(c));
        } else if ((c >= 0x80 && c <= 0x9F) || IsBidirectionalControl(c)) {
            AppendEscape(shown, "\\u%04X", static_cast<unsigned>(c));
        } else {
            shown.append(text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(i - start)));
        }
    }
    return shown;
}

}  // namespace screen
