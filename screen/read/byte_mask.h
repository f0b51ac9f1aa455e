// Where the low control bytes, and two chosen others, stand in up to 64 bytes of text, as one bit each.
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
template <bool kPair>
inline std::uint64_t MarkedBytes16(const char* text, __m128i highest, __m128i a, __m128i b) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text));
    // A byte at or below `highest` is left as it stands by the minimum.
    __m128i marked = _mm_cmpeq_epi8(_mm_min_epu8(bytes, highest), bytes);
    if constexpr (kPair) {
        marked = _mm_or_si128(marked, _mm_or_si128(_mm_cmpeq_epi8(bytes, a), _mm_cmpeq_epi8(bytes, b)));
    }
    return static_cast<std::uint16_t>(_mm_movemask_epi8(marked));
}
#endif

// Bit i is set when text[i] is at most kHighestMarkedByte, or (kPair) is
// `a` or `b`, for i < size (size <= 64); the bits past `size` are clear.
// The rarer control bytes (0x01-0x08, VT, FF) are marked too, for the
// reader of the mask to pass over. SSE2 is in every x86-64, so it needs no
// flag; a text shorter than 16 bytes, and every text elsewhere, is compared
// byte by byte. Nothing past the text is read.
template <bool kPair>
inline std::uint64_t MarkedBytes(const char* text, std::size_t size, char a, char b) {
#if defined(__SSE2__)
    const __m128i highest = _mm_set1_epi8(static_cast<char>(kHighestMarkedByte));
    const __m128i wantA = _mm_set1_epi8(a);
    const __m128i wantB = _mm_set1_epi8(b);
    const auto part = [&](std::size_t at) { return MarkedBytes16<kPair>(text + at, highest, wantA, wantB); };
    if (size == kMaskBytes) return part(0) | part(16) << 16 | part(32) << 32 | part(48) << 48;  // unrolled
    if (size >= 16) {
        const std::size_t whole = size / 16;
        std::uint64_t mask = 0;
        for (std::size_t at = 0; at < whole; ++at) mask |= part(16 * at) << (16 * at);
        // The last bytes from the 16 that end the text.
        if (const std::size_t rest = size % 16; rest != 0) mask |= (part(size - 16) >> (16 - rest)) << (16 * whole);
        return mask;
    }
#endif
    std::uint64_t mask = 0;
    for (std::size_t i = 0; i < size; ++i) {
        const bool low = static_cast<unsigned char>(text[i]) <= kHighestMarkedByte;
        if (low || (kPair && (text[i] == a || text[i] == b))) mask |= std::uint64_t{1} << i;
    }
    return mask;
}

// The low control bytes alone: NUL, tab, LF and CR among them.
inline std::uint64_t LowBytesMask(const char* text, std::size_t size) { return MarkedBytes<false>(text, size, 0, 0); }

}  // namespace screen
