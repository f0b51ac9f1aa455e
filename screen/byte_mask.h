// Where the low control bytes stand in up to 64 bytes of text, as one bit each.
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace screen {

inline constexpr std::size_t kMaskBytes = 64;

// The highest byte a mask marks: NUL, tab, LF and CR all lie at or below it,
// so one comparison a byte finds the four together.
inline constexpr unsigned char kHighestMarkedByte = '\r';

#if defined(__SSE2__)
inline std::uint64_t LowBytesMask16(const char* text, __m128i highest) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text));
    // A byte at or below `highest` is left as it stands by the minimum.
    const __m128i low = _mm_cmpeq_epi8(_mm_min_epu8(bytes, highest), bytes);
    return static_cast<std::uint16_t>(_mm_movemask_epi8(low));
}
#endif

// Bit i is set when text[i] is at most kHighestMarkedByte, for i < size
// (size <= 64); the bits past `size` are clear. The rarer control bytes
// among them (0x01-0x08, VT, FF) are marked too, for the reader of the mask
// to pass over. SSE2 is in every x86-64, so it needs no flag; a text
// shorter than 16 bytes, and every text elsewhere, is compared byte by
// byte. Nothing past the text is read.
inline std::uint64_t LowBytesMask(const char* text, std::size_t size) {
#if defined(__SSE2__)
    const __m128i highest = _mm_set1_epi8(static_cast<char>(kHighestMarkedByte));
    if (size == kMaskBytes) {  // all but a piece's last block, unrolled
        return LowBytesMask16(text, highest) | LowBytesMask16(text + 16, highest) << 16 |
               LowBytesMask16(text + 32, highest) << 32 | LowBytesMask16(text + 48, highest) << 48;
    }
    if (size >= 16) {
        const std::size_t whole = size / 16;
        std::uint64_t mask = 0;
        for (std::size_t part = 0; part < whole; ++part) mask |= LowBytesMask16(text + 16 * part, highest) << (16 * part);
        // The last bytes from the 16 that end the text.
        if (const std::size_t rest = size % 16; rest != 0) {
            mask |= (LowBytesMask16(text + size - 16, highest) >> (16 - rest)) << (16 * whole);
        }
        return mask;
    }
#endif
    std::uint64_t mask = 0;
    for (std::size_t i = 0; i < size; ++i) {
        if (static_cast<unsigned char>(text[i]) <= kHighestMarkedByte) mask |= std::uint64_t{1} << i;
    }
    return mask;
}

}  // namespace screen
