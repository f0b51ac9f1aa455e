// Finding and dropping the characters that carry no sound.
#include "screen/soundless_characters.h"

#include <cstdint>

#include "platform/text/next_code_point.h"

namespace screen {
namespace {

// "ー", what a dash after a kana stands for.
constexpr std::string_view kLongVowelMark = "\xE3\x83\xBC";

// One character of a text (or one stretch of ill-formed bytes).
struct Character {
    std::size_t end = 0;
    char32_t code = 0;  // 0 for ill-formed bytes
    bool soundless = false;
};

// The character at `at`. Texts beyond 32-bit positions are no names: they
// are taken whole, as one character that sounds.
Character CharacterAt(std::string_view utf8, std::size_t at, Digits digits = Digits::Dropped) {
    if (utf8.size() > static_cast<std::size_t>(INT32_MAX)) return {utf8.size(), 0, false};
    auto next = static_cast<int32_t>(at);
    const UChar32 c = platform::NextCodePoint(utf8.data(), next, static_cast<int32_t>(utf8.size()));
    const char32_t code = c >= 0 ? static_cast<char32_t>(c) : 0;
    const bool kept = digits == Digits::Kept && IsDigit(code);
    return {static_cast<std::size_t>(next), code, c >= 0 && IsSoundless(code) && !kept};
}

// Gives `sounding` each character that is not soundless, in order, while it
// gives true: a dash after a kana as ー.
template <typename Sounding>
void ForEachSounding(std::string_view utf8, Digits digits, Sounding sounding) {
    bool afterKana = false;
    for (std::size_t at = 0; at < utf8.size();) {
        const Character character = CharacterAt(utf8, at, digits);
        const bool lengthens = afterKana && IsLongVowelDash(character.code);
        if (lengthens || !character.soundless) {
            if (!sounding(lengthens ? kLongVowelMark : utf8.substr(at, character.end - at))) return;
            afterKana = lengthens || IsKana(character.code);
        }
        at = character.end;
    }
}

}  // namespace

std::size_t SoundlessPrefixLength(std::string_view utf8) {
    std::size_t at = 0;
    while (at < utf8.size()) {
        const Character character = CharacterAt(utf8, at);
        if (!character.soundless) break;
        at = character.end;
    }
    return at;
}

std::string WithoutSoundless(std::string_view utf8, Digits digits) {
    std::string kept;
    kept.reserve(utf8.size());
    ForEachSounding(utf8, digits, [&kept](std::string_view character) {
        kept += character;
        return true;
    });
    return kept;
}

std::size_t SoundingBytes(std::string_view utf8, std::size_t limit) {
    std::size_t sounding = 0;
    ForEachSounding(utf8, Digits::Dropped, [&](std::string_view character) {
        sounding += character.size();
        return sounding <= limit;
    });
    return sounding;
}

}  // namespace screen
