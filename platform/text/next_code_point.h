// The next code point of UTF-8 text, one helper for ICU's step.
#pragma once

#include <unicode/utf8.h>

#include <cstdint>

namespace platform {

// The code point at `i` of UTF-8 text, moving `i` past it; negative when the
// bytes there are ill-formed. ICU's U8_NEXT, in one place because the macro
// converts between its integer types freely.
inline UChar32 NextCodePoint(const char* text, int32_t& i, int32_t length) {
    UChar32 c = 0;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wsign-conversion"
    U8_NEXT(text, i, length, c);
#pragma GCC diagnostic pop
    return c;
}

}  // namespace platform
