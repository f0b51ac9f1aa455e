// How each sound unit is heard: onset consonant, glide and vowel, the weak sounds, padding, letters.
#include "engine/unit_sounds.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace engine {
namespace {

struct ListedUnit {
    std::string_view bytes;
    SoundKind kind;
    int onset;
    std::string_view glide;
    int vowel;
    WeakSound weak;
    char letter;
};

// The consonants, vowels, voicing partners, listed units and letters'
// readings, written at build time from the phonetic model the coefficient
// tables are made from.
#include "engine/unit_sound_table.inc"

constexpr int kLetterCount = 26;

}  // namespace

bool UnitSound::SameSoundAs(const UnitSound& other) const {
    if (kind == SoundKind::Unnamed || kind != other.kind) return false;
    return onset == other.onset && glide == other.glide && vowel == other.vowel && letter == other.letter;
}

UnitSound DescribeUnit(std::string_view unit) {
    const auto found = std::lower_bound(std::begin(kListedUnits), std::end(kListedUnits), unit,
                                        [](const ListedUnit& listed, std::string_view bytes) {
                                            return listed.bytes < bytes;
                                        });
    if (found == std::end(kListedUnits) || found->bytes != unit) return {};
    UnitSound sound{found->kind, nullptr, found->glide, found->vowel, found->weak, found->letter};
    if (found->kind == SoundKind::Syllable) sound.onset = &kConsonants[found->onset];
    return sound;
}

std::string_view VowelName(int vowel) { return kVowels[vowel]; }

int VowelDistance(int vowel1, int vowel2) { return kVowelDistances[vowel1][vowel2]; }

bool AreVoicingPartners(const Consonant& a, const Consonant& b) {
    return std::any_of(std::begin(kVoicingPartners), std::end(kVoicingPartners), [&](const auto& pair) {
        return (pair.first == a.name && pair.second == b.name) || (pair.first == b.name && pair.second == a.name);
    });
}

LetterReadings CompareLetterReadings(char first, char second) {
    const int a = first - 'A';
    const int b = second - 'A';
    if (a < 0 || a >= kLetterCount || b < 0 || b >= kLetterCount) return {};
    return kLetterReadings[a][b];
}

}  // namespace engine
