// The code page 932 byte values the judgement rules name.
#pragma once

#include <string_view>

// Code page 932 byte values that the judgement rules name.
namespace engine {

inline constexpr unsigned char kSmallU = 0xA9;    // ｩ
inline constexpr unsigned char kSmallTsu = 0xAF;  // ｯ
inline constexpr unsigned char kU = 0xB3;         // ｳ
inline constexpr unsigned char kTsu = 0xC2;       // ﾂ
inline constexpr unsigned char kFirstKanaLetter = 0xB1;  // ｱ
inline constexpr unsigned char kLastKanaLetter = 0xDD;   // ﾝ
inline constexpr unsigned char kVoicedMark = 0xDE;       // ﾞ
inline constexpr unsigned char kSemiVoicedMark = 0xDF;   // ﾟ

inline constexpr bool IsCapitalLetter(unsigned char byte) { return byte >= 'A' && byte <= 'Z'; }
inline constexpr bool IsKanaLetter(unsigned char byte) {
    return byte >= kFirstKanaLetter && byte <= kLastKanaLetter;
}

// A name (or unit) is written in Latin letters when its first byte is a
// capital; that one byte decides the script everywhere in the engine.
inline constexpr bool BeginsWithCapital(std::string_view text) {
    return !text.empty() && IsCapitalLetter(static_cast<unsigned char>(text.front()));
}

}  // namespace engine
