// Well-formed UTF-8 without NUL bytes, checked by ICU's decoder.
#include "screen/utf8_text.h"

#include <unicode/utf8.h>

#include <cstdint>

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
        U8_NEXT(text.data(), i, length, c);
        if (c <= 0) return false;  // ill-formed (negative) or NUL
    }
    return true;
}

}  // namespace screen
