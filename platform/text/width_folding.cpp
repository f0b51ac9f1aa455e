// Folding UTF-8 text to the half-width forms the judgement reads (ICU).
#include "platform/text/width_folding.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "platform/text/next_code_point.h"

namespace platform {
namespace {

// Only kana and the full-width letters and digits are touched; full-width
// punctuation and spaces keep their form.
constexpr const char* kFoldedCharacters =
    "[\\u3041-\\u30FF\\uFF10-\\uFF19\\uFF21-\\uFF3A\\uFF41-\\uFF5A]";

constexpr UChar32 kKanaFirst = 0x3041;
constexpr UChar32 kKanaLast = 0x30FF;
constexpr UChar32 kFullWidthFirst = 0xFF10;  // ０
constexpr UChar32 kFullWidthLast = 0xFF5A;   // ｚ
constexpr UChar32 kCombiningVoicedMark = 0x3099;
constexpr UChar32 kCombiningSemiVoicedMark = 0x309A;

bool IsFullWidthLetterOrDigit(UChar32 c) {
    return (c >= 0xFF10 && c <= 0xFF19) || (c >= 0xFF21 && c <= 0xFF3A) ||
           (c >= 0xFF41 && c <= 0xFF5A);
}
bool IsFolded(UChar32 c) {
    return (c >= kKanaFirst && c <= kKanaLast) || IsFullWidthLetterOrDigit(c);
}
bool IsCombiningMark(UChar32 c) {
    return c == kCombiningVoicedMark || c == kCombiningSemiVoicedMark;
}

std::unique_ptr<icu::Transliterator> CreateTransliterator() {
    UErrorCode status = U_ZERO_ERROR;
    UParseError parseError;
    const icu::UnicodeString id = icu::UnicodeString::fromUTF8(
        std::string(kFoldedCharacters) + "; Hiragana-Katakana; Fullwidth-Halfwidth");
    std::unique_ptr<icu::Transliterator> transliterator(
        icu::Transliterator::createInstance(id, UTRANS_FORWARD, parseError, status));
    if (U_FAILURE(status) || !transliterator) {
        throw std::runtime_error("the ICU kana and width transliterators are not available");
    }
    return transliterator;
}

std::string FoldWithIcu(std::string_view utf8) {
    thread_local const std::unique_ptr<icu::Transliterator> transliterator = CreateTransliterator();
    icu::UnicodeString text =
        icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    transliterator->transliterate(text);
    std::string folded;
    text.toUTF8String(folded);
    return folded;
}

// ICU's rule-based transliterators take one lock for all threads, so a
// screen on many cores would queue for it. Away from combining voicing marks
// the folding works character by character, so each character's folding is
// asked of ICU once and kept.
class CharacterFolds {
public:
    static const CharacterFolds& Get() {
        static const CharacterFolds folds;
        return folds;
    }
    const std::string& Of(UChar32 c) const {
        return c <= kKanaLast ? kana_[static_cast<std::size_t>(c - kKanaFirst)]
                              : fullWidth_[static_cast<std::size_t>(c - kFullWidthFirst)];
    }

private:
    CharacterFolds() {
        for (UChar32 c = kKanaFirst; c <= kKanaLast; ++c) kana_[static_cast<std::size_t>(c - kKanaFirst)] = FoldCharacter(c);
        for (UChar32 c = kFullWidthFirst; c <= kFullWidthLast; ++c) {
            fullWidth_[static_cast<std::size_t>(c - kFullWidthFirst)] = FoldCharacter(c);
        }
    }
    static std::string FoldCharacter(UChar32 c) {
        std::string utf8;
        icu::UnicodeString(c).toUTF8String(utf8);
        return FoldWithIcu(utf8);
    }

    std::array<std::string, kKanaLast - kKanaFirst + 1> kana_;
    std::array<std::string, kFullWidthLast - kFullWidthFirst + 1> fullWidth_;
};

}  // namespace

std::string FoldToHalfWidth(std::string_view utf8) {
    // ICU measures text in 32 bits; nothing that long is a name.
    if (utf8.size() > static_cast<std::size_t>(INT32_MAX)) return std::string(utf8);
    const auto length = static_cast<int32_t>(utf8.size());
    bool anyFolded = false;
    for (int32_t i = 0; i < length;) {
        const UChar32 c = platform::NextCodePoint(utf8.data(), i, length);
        // Combining marks join the kana before them, and broken text is
        // ICU's to mend: both go through ICU whole.
        if (c < 0 || IsCombiningMark(c)) return FoldWithIcu(utf8);
        anyFolded = anyFolded || IsFolded(c);
    }
    if (!anyFolded) return std::string(utf8);

    const CharacterFolds& folds = CharacterFolds::Get();
    std::string folded;
    folded.reserve(utf8.size());
    for (int32_t i = 0; i < length;) {
        const int32_t start = i;
        const UChar32 c = platform::NextCodePoint(utf8.data(), i, length);
        if (IsFolded(c)) folded += folds.Of(c);
        else folded.append(utf8.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(i - start)));
    }
    return folded;
}

}  // namespace platform
