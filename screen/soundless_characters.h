// The characters that carry no sound in a name, which folding drops.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace screen {

// The digits, ASCII and full-width.
constexpr bool IsDigit(char32_t c) { return (c >= U'0' && c <= U'9') || (c >= 0xFF10 && c <= 0xFF19); }

// Whether folding keeps the digits. Who judges one pair pads the shorter
// name with the zero the length message asks for, so the single judgement
// keeps them. A screen pads names itself, and there a digit is a character
// no table names, which would stand opposite a padding zero as the same
// sound (サンライズ１ above サンライズ): the screen drops it.
enum class Digits : bool { Dropped, Kept };

// True for a character nobody says when a name is read out: the marks the
// tables count as padding, digits among them (the blank, ASCII digits,
// punctuation and symbols, ｡｢｣､･), their full-width forms (the ideographic
// space, ！ to ～, 、。「」・), and the brackets, quotes, hyphens and dashes,
// the wave dash and the stars that marks are written with. The long-vowel
// marks ー and ｰ and the voicing marks carry sound and are none of these; a
// hyphen or dash after a kana is the long-vowel mark written so
// (IsLongVowelDash).
constexpr bool IsSoundless(char32_t c) {
    const auto within = [c](char32_t first, char32_t last) { return c >= first && c <= last; };
    return within(0x20, 0x40) || within(0x5B, 0x60) || within(0x7B, 0x7E) ||
           c == 0x3000 ||             // the ideographic space
           within(0x2010, 0x2015) ||  // ‐ ‑ ‒ – — ―
           within(0x2018, 0x201F) ||  // ‘ ’ ‚ ‛ “ ” „ ‟
           c == 0x2212 ||             // −
           within(0x2605, 0x2606) ||  // ★ ☆
           within(0x3001, 0x3002) ||  // 、 。
           within(0x3008, 0x3011) ||  // 〈 〉 《 》 「 」 『 』 【 】
           within(0x3014, 0x301F) ||  // 〔 〕 〖 〗 〘 〙 〚 〛 〜 〝 〞 〟
           c == 0x30A0 ||             // ゠
           c == 0x30FB ||             // ・
           within(0xFF01, 0xFF20) || within(0xFF3B, 0xFF40) ||
           within(0xFF5B, 0xFF65);  // ｛ to ～, ｟ ｠, and ｡ ｢ ｣ ､ ･
}

// The hyphens and dashes that stand for the long-vowel mark after a kana
// (コ－ヒ－ for コーヒー): - ‐ ‑ ‒ – — ― − －.
constexpr bool IsLongVowelDash(char32_t c) {
    return c == 0x2D || (c >= 0x2010 && c <= 0x2015) || c == 0x2212 || c == 0xFF0D;
}

// True for a kana, whose sound a dash after it lengthens: hiragana,
// katakana and their half-width forms, the long-vowel and voicing marks
// among them, but not the middle dots ・ and ･.
constexpr bool IsKana(char32_t c) {
    return (c >= 0x3041 && c <= 0x309F) || (c >= 0x30A1 && c <= 0x30FF && c != 0x30FB) ||
           (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF66 && c <= 0xFF9F);
}

// The length of the soundless characters `utf8` begins with.
std::size_t SoundlessPrefixLength(std::string_view utf8);

// The text without its soundless characters (but for the digits when they
// are kept), each hyphen or dash after a kana (after the soundless
// characters dropped behind it) written ー; everything else, bytes that are
// no UTF-8 too, stays as it is.
std::string WithoutSoundless(std::string_view utf8, Digits digits = Digits::Dropped);

// How many bytes of `utf8` are not soundless characters, counted until they
// pass `limit`.
std::size_t SoundingBytes(std::string_view utf8, std::size_t limit);

}  // namespace screen
