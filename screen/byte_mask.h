// Where two chosen byte values stand in up to 64 bytes of text, as one bit each.
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace screen {

inline constexpr std::size_t kMaskBytes = 64;

#if defined(__SSE2__)
inline std::uint64_t MaskOf16(const char* text, __m128i a, __m128i b) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text));
    const __m128i hits = _mm_or_si128(_mm_cmpeq_epi8(bytes, a), _mm_cmpeq_epi8(bytes, b));
    return static_cast<std::uint16_t>(_mm_movemask_epi8(hits));
}
#endif

// Bit i is set when text[i] is `a` or `b`, for i < size (size <= 64); the
// bits past `size` are clear. SSE2 is in every x86-64, so it needs no flag;
// a text shorter than 16 bytes, and every text elsewhere, is compared byte
// by byte. Nothing past the text is read.
inline std::uint64_t MaskOf(const char* text, std::size_t size, char a, char b) {
#if defined(__SSE2__)
    if (size >= 16) {
        const __m128i wantA = _mm_set1_epi8(a);
        const __m128i wantB = _mm_set1_epi8(b);
        const std::size_t whole = size / 16;
        std::uint64_t mask = 0;
        for (std::size_t part = 0; part < whole; ++part) mask |= MaskOf16(text + 16 * part, wantA, wantB) << (16 * part);
        // The last bytes from the 16 that end the text.
        if (const std::size_t rest = size % 16; rest != 0) {
            mask |= (MaskOf16(text + size - 16, wantA, wantB) >> (16 - rest)) << (16 * whole);
        }
        return mask;
    }
#endif
    std::uint64_t mask = 0;
    for (std::size_t i = 0; i < size; ++i) {
        if (text[i] == a || text[i] == b) mask |= std::uint64_t{1} << i;
    }
    return mask;
}

}  // namespace screen
