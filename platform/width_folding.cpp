#include "platform/width_folding.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <cstdint>
#include <memory>
#include <stdexcept>

namespace platform {
namespace {

// Only kana and the full-width letters and digits are touched; full-width
// punctuation and spaces keep their form.
constexpr const char* kFoldedCharacters =
    "[\\u3041-\\u30FF\\uFF10-\\uFF19\\uFF21-\\uFF3A\\uFF41-\\uFF5A]";

bool IsHiraganaBlock(UChar32 c) { return c >= 0x3041 && c <= 0x309F; }
bool IsFolded(UChar32 c) {
    return (c >= 0x3041 && c <= 0x30FF) || (c >= 0xFF10 && c <= 0xFF19) ||
           (c >= 0xFF21 && c <= 0xFF3A) || (c >= 0xFF41 && c <= 0xFF5A);
}

std::unique_ptr<icu::Transliterator> CreateTransliterator(const char* id) {
    UErrorCode status = U_ZERO_ERROR;
    UParseError parseError;
    const icu::UnicodeString fullId =
        icu::UnicodeString::fromUTF8(std::string(kFoldedCharacters) + " " + id);
    std::unique_ptr<icu::Transliterator> transliterator(
        icu::Transliterator::createInstance(fullId, UTRANS_FORWARD, parseError, status));
    if (U_FAILURE(status) || !transliterator) {
        throw std::runtime_error(std::string("ICU transliterator unavailable: ") + id);
    }
    return transliterator;
}

// ICU transliterators keep working state, so every thread has its own pair.
// Hiragana-Katakana is by far the slower one; it only runs when a text holds
// hiragana at all.
struct Transliterators {
    std::unique_ptr<icu::Transliterator> hiraganaToKatakana = CreateTransliterator("Hiragana-Katakana");
    std::unique_ptr<icu::Transliterator> fullToHalfWidth = CreateTransliterator("Fullwidth-Halfwidth");
};

Transliterators& ThreadTransliterators() {
    thread_local Transliterators transliterators;
    return transliterators;
}

}  // namespace

std::string FoldToHalfWidth(std::string_view utf8) {
    // ICU measures text in 32 bits; nothing that long is a name.
    if (utf8.size() > static_cast<std::size_t>(INT32_MAX)) return std::string(utf8);
    bool anyFolded = false;
    bool anyHiragana = false;
    bool wellFormed = true;
    const auto length = static_cast<int32_t>(utf8.size());
    for (int32_t i = 0; i < length && wellFormed;) {
        UChar32 c = 0;
        U8_NEXT(utf8.data(), i, length, c);
        wellFormed = c >= 0;
        anyFolded = anyFolded || IsFolded(c);
        anyHiragana = anyHiragana || IsHiraganaBlock(c);
    }
    // Text with nothing to fold (ASCII, half-width katakana) skips ICU.
    if (wellFormed && !anyFolded) return std::string(utf8);

    icu::UnicodeString text =
        icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), length));
    Transliterators& transliterators = ThreadTransliterators();
    if (anyHiragana || !wellFormed) transliterators.hiraganaToKatakana->transliterate(text);
    transliterators.fullToHalfWidth->transliterate(text);
    std::string folded;
    text.toUTF8String(folded);
    return folded;
}

}  // namespace platform
