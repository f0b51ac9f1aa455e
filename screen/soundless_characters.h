// The characters that carry no sound in a name, which folding drops.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace screen {

// True for a character nobody says when a name is read out: the marks the
// tables count as padding, less the digits and the blank that a user types
// to pad a name (ASCII punctuation and symbols, ｡｢｣､･), their full-width
// forms (！ to ～, 、。「」・), and the brackets, quotes, hyphens and dashes,
// the wave dash and the stars that marks are written with. The long-vowel
// marks ー and ｰ and the voicing marks carry sound and are none of these.
constexpr bool IsSoundless(char32_t c) {
    const auto within = [c](char32_t first, char32_t last) { return c >= first && c <= last; };
    return within(0x21, 0x2F) || within(0x3A, 0x40) || within(0x5B, 0x60) || within(0x7B, 0x7E) ||
           within(0x2010, 0x2015) ||  // ‐ ‑ ‒ – — ―
           within(0x2018, 0x201F) ||  // ‘ ’ ‚ ‛ “ ” „ ‟
           c == 0x2212 ||             // −
           within(0x2605, 0x2606) ||  // ★ ☆
           within(0x3001, 0x3002) ||  // 、 。
           within(0x3008, 0x3011) ||  // 〈 〉 《 》 「 」 『 』 【 】
           within(0x3014, 0x301F) ||  // 〔 〕 〖 〗 〘 〙 〚 〛 〜 〝 〞 〟
           c == 0x30A0 ||             // ゠
           c == 0x30FB ||             // ・
           within(0xFF01, 0xFF0F) || within(0xFF1A, 0xFF20) || within(0xFF3B, 0xFF40) ||
           within(0xFF5B, 0xFF65);  // ｛ to ～, ｟ ｠, and ｡ ｢ ｣ ､ ･
}

// The length of the soundless characters `utf8` begins with.
std::size_t SoundlessPrefixLength(std::string_view utf8);

// The text without its soundless characters; everything else, bytes that
// are no UTF-8 too, stays as it is.
std::string WithoutSoundless(std::string_view utf8);

// How many bytes of `utf8` are not soundless characters, counted until they
// pass `limit`.
std::size_t SoundingBytes(std::string_view utf8, std::size_t limit);

}  // namespace screen
