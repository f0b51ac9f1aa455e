// How the two sounds of a unit pair stand to each other, in the terms of the examination criteria.
#pragma once

#include <string_view>

#include "engine/unit_sounds.h"

namespace engine {

enum class RelationKind {
    Same,              // 同音: the same sound, however written (ｦ and ｵ)
    VoicingOnly,       // 清濁の差: ｶ/ｶﾞ, ﾊ/ﾊﾟ, nothing else differs
    SameVowel,         // 母音共通: another consonant before the same vowel
    SameConsonant,     // 同行音: the same consonant before another vowel
    GlideOnly,         // 拗音の差: only the small ｬ ｭ ｮ or ｧ..ｫ differs (ｷｬ/ｶ)
    OtherSound,        // consonant and vowel both differ
    WeakAgainstSound,  // 長音・促音・撥音 against a full sound
    WeakAgainstWeak,   // two different weak sounds (ﾝ/ｰ)
    WeakAgainstNothing,  // a weak sound against padding: left out
    InsertedZero,      // padding (the 0 that evens the lengths) against a sound
    Letters,           // two Latin letters, by the sounds they stand for
    CrossScript,       // a Latin letter against a kana sound
    Unnamed,           // a unit no table lists: a sound nobody can name
};

// The relation of two units, with what it rests on. The flags about the
// consonants hold for VoicingOnly and SameVowel, the vowels' for
// SameConsonant, the glide's for both; the weak sounds for the weak
// relations; the readings for Letters.
struct SoundRelation {
    RelationKind kind = RelationKind::Unnamed;
    bool voicingPartners = false;  // 清音 / 濁音 / 半濁音 of one kana
    bool samePlace = false;        // the consonants share their place of articulation
    bool sameManner = false;       // ... or their manner
    bool nearVowels = false;       // the vowels are neighbours (ｲ/ｴ, ｳ/ｵ)
    bool glideDiffers = false;     // a small kana differs as well
    WeakSound weak1 = WeakSound::None;  // the weak sound of each unit, if any
    WeakSound weak2 = WeakSound::None;
    LetterReadings readings;

    bool Differs() const { return kind != RelationKind::Same; }
};

// The relation of the first name's unit to the second's, from how each sounds.
SoundRelation RelateUnits(std::string_view unit1, std::string_view unit2);

}  // namespace engine
