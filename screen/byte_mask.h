// Where two chosen byte values stand in up to 64 bytes of text, as one bit each.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace screen {

inline constexpr std::size_t kMaskBytes = 64;

// Bit i is set when text[i] is `a` or `b`, for i < size (size <= 64); the
// bits past `size` are clear. SSE2 is in every x86-64, so no flag is needed;
// elsewhere the bytes are compared one by one.
inline std::uint64_t MaskOf(const char* text, std::size_t size, char a, char b) {
#if defined(__SSE2__)
    // A short tail is copied out, so that nothing past the text is read.
    alignas(16) char tail[kMaskBytes];
    if (size < kMaskBytes) {
        std::memset(tail, 0, sizeof tail);
        if (size != 0) std::memcpy(tail, text, size);
        text = tail;
    }
    const __m128i wantA = _mm_set1_epi8(a);
    const __m128i wantB = _mm_set1_epi8(b);
    std::uint64_t mask = 0;
    for (std::size_t part = 0; part < kMaskBytes / 16; ++part) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + 16 * part));
        const __m128i hits = _mm_or_si128(_mm_cmpeq_epi8(bytes, wantA), _mm_cmpeq_epi8(bytes, wantB));
        mask |= std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(hits))} << (16 * part);
    }
    // The copy's padding may hold a wanted byte.
    return size < kMaskBytes ? mask & ((std::uint64_t{1} << size) - 1) : mask;
#else
    std::uint64_t mask = 0;
    for (std::size_t i = 0; i < size; ++i) {
        if (text[i] == a || text[i] == b) mask |= std::uint64_t{1} << i;
    }
    return mask;
#endif
}

}  // namespace screen
