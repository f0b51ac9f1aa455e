// How each sound unit is heard: onset consonant, glide and vowel, the weak sounds, padding, letters.
#pragma once

#include <string_view>

namespace engine {

// What kind of sound a unit is. A unit the tables do not list (the halves of
// double-byte characters, control characters, rare kana combinations) is a
// sound nobody can name: the same only as its own bytes.
enum class SoundKind { Syllable, MoraicNasal, LongVowel, Padding, Letter, Unnamed };

// The weak sounds: the moraic nasal ﾝ (撥音), the long-vowel mark ｰ (長音)
// and ﾂ, which also stands for the small ｯ (促音) that input folds into it.
enum class WeakSound { None, MoraicNasal, LongVowel, Geminate };

struct Consonant {
    std::string_view name;    // "-" for a vowel with no consonant before it
    std::string_view place;   // empty for "-"
    std::string_view manner;  // empty for "-"
    bool voiced = true;
};

struct UnitSound {
    SoundKind kind = SoundKind::Unnamed;
    const Consonant* onset = nullptr;  // syllables only
    std::string_view glide;            // syllables: "", "y" or "w"
    int vowel = 0;                     // syllables: an index for VowelName and VowelDistance
    WeakSound weak = WeakSound::None;
    char letter = 0;  // letters: 'A'..'Z'

    // Two units sound the same when their descriptions agree (ｦ and ｵ, ﾁﾞ and
    // ｼﾞ); a sound nobody can name is the same as nothing else.
    bool SameSoundAs(const UnitSound& other) const;
};

// How a unit of code page 932 bytes sounds.
UnitSound DescribeUnit(std::string_view unit);

std::string_view VowelName(int vowel);
// How far apart two vowels lie in the vowel chart: 0 the same, 1 neighbours
// (ｲ and ｴ, ｳ and ｵ), more for those further apart.
int VowelDistance(int vowel1, int vowel2);

// Consonants that kana spell as one letter with and without a voicing mark
// (清音 / 濁音 / 半濁音: k g, h b p, ts z).
bool AreVoicingPartners(const Consonant& a, const Consonant& b);

// The sounds two Latin letters stand for that lie closest, and how far apart
// they are: 0 one sound (C and K), 1 close, 2 partly different, 3 unrelated.
struct LetterReadings {
    int level = 3;
    std::string_view first;
    std::string_view second;
};
LetterReadings CompareLetterReadings(char first, char second);

}  // namespace engine
