// The width folding that --fold applies to every typed name and register
// reading, on the input read as UTF-8.
//
// Promised on any input: the folded text is well-formed UTF-8 (broken bytes
// come back as U+FFFD), and folding it again changes nothing.
//
// Promised on well-formed input:
//   - text without kana (U+3041..U+30FF, the voicing marks U+3099 and U+309A
//     among them) and without full-width Latin letters and digits comes back
//     byte for byte;
//   - folding goes character by character, a combining voicing mark taken
//     together with the character before it: the text folds to what its
//     pieces fold to, one after another;
//   - a full-width Latin letter or digit becomes its ASCII twin; any other
//     kana becomes half-width katakana (single code page 932 bytes
//     0xA1..0xDF), or one full-width kana that folds to itself (ゐ becomes
//     ヰ, ゝ becomes ヽ, ヶ stays); a combining voicing mark alone becomes ﾞ
//     or ﾟ;
//   - no character is lost but a voicing mark that joins the kana before it
//     into one character (ゝ with U+3099 becomes ヾ). So a text folds into at
//     least half as many characters as it has, which the screen relies on
//     to refuse long readings unfolded.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/cp932_text.h"
#include "platform/text/width_folding.h"
#include "tests/fuzz/require.h"
#include "tests/fuzz/utf8_pieces.h"

namespace {

using fuzzing::CodePointOf;
using fuzzing::Require;
using fuzzing::Utf8Pieces;

bool IsCombiningMark(char32_t c) { return c == 0x3099 || c == 0x309A; }
bool IsKana(char32_t c) { return c >= 0x3041 && c <= 0x30FF; }
bool IsHalfWidthKatakana(char32_t c) { return c >= 0xFF61 && c <= 0xFF9F; }

// The ASCII twin of a full-width letter or digit, or 0.
char AsciiTwinOf(char32_t c) {
    if (c >= 0xFF10 && c <= 0xFF19) return static_cast<char>('0' + (c - 0xFF10));
    if (c >= 0xFF21 && c <= 0xFF3A) return static_cast<char>('A' + (c - 0xFF21));
    if (c >= 0xFF41 && c <= 0xFF5A) return static_cast<char>('a' + (c - 0xFF41));
    return 0;
}

bool IsFoldable(char32_t c) { return IsKana(c) || AsciiTwinOf(c) != 0; }

std::vector<char32_t> CodePoints(std::string_view wellFormed) {
    std::vector<char32_t> codes;
    for (const std::string_view character : Utf8Pieces(wellFormed)) codes.push_back(CodePointOf(character));
    return codes;
}

bool AllHalfWidthKatakana(std::string_view wellFormed) {
    for (const char32_t c : CodePoints(wellFormed)) {
        if (!IsHalfWidthKatakana(c)) return false;
    }
    return true;
}

bool AllSingleKanaBytes(std::string_view cp932) {
    for (const char c : cp932) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0xA1 || byte > 0xDF) return false;
    }
    return true;
}

void CheckCharacter(std::string_view character) {
    const char32_t c = CodePointOf(character);
    const std::string folded = platform::FoldToHalfWidth(character);
    if (!IsFoldable(c)) {
        Require(folded == character, "a character that is no kana, letter or digit stays");
        return;
    }
    if (IsCombiningMark(c)) {
        Require(folded == (c == 0x3099 ? "\uFF9E" : "\uFF9F"),
                "a voicing mark alone becomes the half-width one");
        return;
    }
    if (const char twin = AsciiTwinOf(c)) {
        Require(folded == std::string(1, twin), "a full-width letter or digit becomes its ASCII twin");
        return;
    }
    if (AllHalfWidthKatakana(folded)) {
        Require(!folded.empty() && AllSingleKanaBytes(platform::Utf8ToCp932(folded)),
                "half-width katakana are single code page 932 bytes");
        return;
    }
    Require(Utf8Pieces(folded).size() == 1, "a kana without a half-width form stays one character");
    Require(IsKana(CodePointOf(folded)) && platform::FoldToHalfWidth(folded) == folded,
            "a kana without a half-width form becomes a full-width one that folds to itself");
}

// The character at `at` and the voicing marks right after it.
std::size_t PieceLength(const std::vector<std::string_view>& characters, std::size_t at) {
    std::size_t length = 1;
    while (at + length < characters.size() && IsCombiningMark(CodePointOf(characters[at + length]))) {
        ++length;
    }
    return length;
}

void CheckWellFormed(std::string_view text, const std::string& folded) {
    const std::vector<std::string_view> characters = Utf8Pieces(text);
    bool anyFoldable = false;
    std::size_t marks = 0;
    std::string piecewise;
    for (std::size_t at = 0; at < characters.size();) {
        const std::size_t length = PieceLength(characters, at);
        std::string piece;
        for (std::size_t i = at; i < at + length; ++i) {
            const char32_t c = CodePointOf(characters[i]);
            anyFoldable = anyFoldable || IsFoldable(c);
            marks += IsCombiningMark(c) ? 1u : 0u;
            CheckCharacter(characters[i]);
            piece += characters[i];
        }
        piecewise += platform::FoldToHalfWidth(piece);
        at += length;
    }
    if (!anyFoldable) Require(folded == text, "text with nothing to fold comes back byte for byte");
    Require(folded == piecewise, "a text folds to what its pieces fold to");
    Require(Utf8Pieces(folded).size() + marks >= characters.size(),
            "no character is lost but a voicing mark joined to the kana before it");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string folded = platform::FoldToHalfWidth(text);
    Require(fuzzing::IsWellFormedUtf8(folded), "folding gives well-formed UTF-8");
    Require(platform::FoldToHalfWidth(folded) == folded, "folding twice changes nothing");
    if (fuzzing::IsWellFormedUtf8(text)) CheckWellFormed(text, folded);
    return 0;
}
