// Finding and dropping the characters that carry no sound.
#include "screen/soundless_characters.h"

#include <cstdint>

#include "platform/text/next_code_point.h"

namespace screen {
namespace {

// One character of a text (or one stretch of ill-formed bytes).
struct Character {
    std::size_t end = 0;
    bool soundless = false;
};

// The character at `at`. Texts beyond 32-bit positions are no names: they
// are taken whole, as one character that sounds.
Character CharacterAt(std::string_view utf8, std::size_t at) {
    if (utf8.size() > static_cast<std::size_t>(INT32_MAX)) return {utf8.size(), false};
    auto next = static_cast<int32_t>(at);
    const UChar32 c = platform::NextCodePoint(utf8.data(), next, static_cast<int32_t>(utf8.size()));
    return {static_cast<std::size_t>(next), c >= 0 && IsSoundless(static_cast<char32_t>(c))};
}

// Gives `sounding` each character that is not soundless, in order, while it
// gives true.
template <typename Sounding>
void ForEachSounding(std::string_view utf8, Sounding sounding) {
    for (std::size_t at = 0; at < utf8.size();) {
        const Character character = CharacterAt(utf8, at);
        if (!character.soundless && !sounding(utf8.substr(at, character.end - at))) return;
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

std::string WithoutSoundless(std::string_view utf8) {
    std::string kept;
    kept.reserve(utf8.size());
    ForEachSounding(utf8, [&kept](std::string_view character) {
        kept += character;
        return true;
    });
    return kept;
}

std::size_t SoundingBytes(std::string_view utf8, std::size_t limit) {
    std::size_t sounding = 0;
    ForEachSounding(utf8, [&](std::string_view character) {
        sounding += character.size();
        return sounding <= limit;
    });
    return sounding;
}

}  // namespace screen
