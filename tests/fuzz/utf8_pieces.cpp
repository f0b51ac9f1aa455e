// UTF-8 cut into pieces from the table of well-formed byte sequences.
#include "tests/fuzz/utf8_pieces.h"

#include <algorithm>

namespace fuzzing {
namespace {

unsigned ByteAt(std::string_view text, std::size_t i) { return static_cast<unsigned char>(text[i]); }

}  // namespace

std::size_t WellFormedLength(std::string_view text) {
    if (text.empty()) return 0;
    const auto in = [text](std::size_t i, unsigned first, unsigned last) {
        return i < text.size() && ByteAt(text, i) >= first && ByteAt(text, i) <= last;
    };
    const auto continued = [&in](std::size_t count) {
        for (std::size_t i = 1; i <= count; ++i) {
            if (!in(i, 0x80, 0xBF)) return false;
        }
        return true;
    };
    const unsigned lead = ByteAt(text, 0);
    if (lead <= 0x7F) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return continued(1) ? 2 : 0;
    if (lead == 0xE0) return in(1, 0xA0, 0xBF) && continued(2) ? 3 : 0;
    if (lead == 0xED) return in(1, 0x80, 0x9F) && continued(2) ? 3 : 0;
    if (lead >= 0xE1 && lead <= 0xEF) return continued(2) ? 3 : 0;
    if (lead == 0xF0) return in(1, 0x90, 0xBF) && continued(3) ? 4 : 0;
    if (lead == 0xF4) return in(1, 0x80, 0x8F) && continued(3) ? 4 : 0;
    if (lead >= 0xF1 && lead <= 0xF3) return continued(3) ? 4 : 0;
    return 0;
}

std::vector<std::string_view> Utf8Pieces(std::string_view text) {
    std::vector<std::string_view> pieces;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = std::max<std::size_t>(WellFormedLength(text.substr(at)), 1);
        pieces.push_back(text.substr(at, length));
        at += length;
    }
    return pieces;
}

bool IsWellFormedUtf8(std::string_view text) {
    while (!text.empty()) {
        const std::size_t length = WellFormedLength(text);
        if (length == 0) return false;
        text.remove_prefix(length);
    }
    return true;
}

std::size_t CharacterCount(std::string_view wellFormed) {
    // Every character has one byte that is no continuation byte.
    return static_cast<std::size_t>(std::count_if(wellFormed.begin(), wellFormed.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

char32_t CodePointOf(std::string_view character) {
    static constexpr unsigned kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t code = ByteAt(character, 0) & kLeadBits[character.size()];
    for (std::size_t i = 1; i < character.size(); ++i) code = code << 6 | (ByteAt(character, i) & 0x3F);
    return code;
}

}  // namespace fuzzing
