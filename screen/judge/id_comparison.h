// Ids compared for order and for sameness a word at a time.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace screen {
namespace id_words {

// A word's worth of the bytes from `at` on, the first of them highest.
template <typename Word>
Word WordAt(const char* bytes, std::size_t at) {
    Word word = 0;
    std::memcpy(&word, bytes + at, sizeof(word));
    if constexpr (std::endian::native == std::endian::big) return word;
    else if constexpr (sizeof(Word) == 8) return __builtin_bswap64(word);
    else return __builtin_bswap32(word);
}

// Ids of one width, from one to two words, compared as two words that
// overlap under two words (the bytes they share compare alike in both).
template <typename Word>
int TwoWordOrder(std::string_view a, std::string_view b) {
    for (const std::size_t at : {std::size_t{0}, a.size() - sizeof(Word)}) {
        const Word x = WordAt<Word>(a.data(), at);
        const Word y = WordAt<Word>(b.data(), at);
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

// Sameness needs no byte order.
template <typename Word>
bool TwoWordsSame(const char* a, const char* b, std::size_t size) {
    Word a0, a1, b0, b1;
    std::memcpy(&a0, a, sizeof(Word));
    std::memcpy(&b0, b, sizeof(Word));
    std::memcpy(&a1, a + size - sizeof(Word), sizeof(Word));
    std::memcpy(&b1, b + size - sizeof(Word), sizeof(Word));
    return ((a0 ^ b0) | (a1 ^ b1)) == 0;
}

}  // namespace id_words

// Most ids are under 16 bytes, where a call to compare them costs more than
// comparing them.
inline int SameWidthOrder(std::string_view a, std::string_view b) {
    if (a.size() >= 8 && a.size() <= 16) return id_words::TwoWordOrder<std::uint64_t>(a, b);
    if (a.size() >= 4 && a.size() < 8) return id_words::TwoWordOrder<std::uint32_t>(a, b);
    return a.compare(b);
}

// The order runs of a register are expected in, shorter ids first (numbered
// ids grow in width as well), then by bytes: below zero when `a` comes
// before `b`.
inline int IdOrder(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return SameWidthOrder(a, b);
}

// Whether `size` bytes at `a` and at `b` are the same.
inline bool SameBytes(const char* a, const char* b, std::size_t size) {
    if (size >= 8 && size <= 16) return id_words::TwoWordsSame<std::uint64_t>(a, b, size);
    if (size >= 4 && size < 8) return id_words::TwoWordsSame<std::uint32_t>(a, b, size);
    return std::memcmp(a, b, size) == 0;
}

}  // namespace screen
