// How the two sounds of a unit pair stand to each other, in the terms of the examination criteria.
#include "engine/sound_relation.h"

namespace engine {
namespace {

bool IsWeak(const UnitSound& sound) { return sound.weak != WeakSound::None; }

// Both syllables: what of consonant, glide and vowel they keep.
SoundRelation RelateSyllables(const UnitSound& a, const UnitSound& b) {
    SoundRelation relation;
    relation.glideDiffers = a.glide != b.glide;
    const bool sameOnset = a.onset == b.onset;
    const bool sameVowel = a.vowel == b.vowel;
    if (sameOnset && sameVowel) {
        relation.kind = RelationKind::GlideOnly;
        return relation;
    }
    if (sameOnset) {
        relation.kind = RelationKind::SameConsonant;
        relation.nearVowels = VowelDistance(a.vowel, b.vowel) == 1;
        return relation;
    }
    if (!sameVowel) {
        relation.kind = RelationKind::OtherSound;
        return relation;
    }
    relation.voicingPartners = AreVoicingPartners(*a.onset, *b.onset);
    relation.samePlace = !a.onset->place.empty() && a.onset->place == b.onset->place;
    relation.sameManner = !a.onset->manner.empty() && a.onset->manner == b.onset->manner;
    relation.kind = relation.voicingPartners && !relation.glideDiffers ? RelationKind::VoicingOnly
                                                                        : RelationKind::SameVowel;
    return relation;
}

// Neither is unnamed, a letter or the same sound: padding first, then the
// weak sounds, as the tables value them.
SoundRelation RelateKana(const UnitSound& a, const UnitSound& b) {
    SoundRelation relation;
    relation.weak1 = a.weak;
    relation.weak2 = b.weak;
    const bool padded = a.kind == SoundKind::Padding || b.kind == SoundKind::Padding;
    if (padded) {
        relation.kind = IsWeak(a) || IsWeak(b) ? RelationKind::WeakAgainstNothing : RelationKind::InsertedZero;
        return relation;
    }
    const bool nasalOrLong = a.kind == SoundKind::MoraicNasal || a.kind == SoundKind::LongVowel ||
                             b.kind == SoundKind::MoraicNasal || b.kind == SoundKind::LongVowel;
    if (nasalOrLong) {
        relation.kind = IsWeak(a) && IsWeak(b) ? RelationKind::WeakAgainstWeak : RelationKind::WeakAgainstSound;
        return relation;
    }
    return RelateSyllables(a, b);
}

}  // namespace

SoundRelation RelateUnits(std::string_view unit1, std::string_view unit2) {
    SoundRelation relation;
    const UnitSound a = DescribeUnit(unit1);
    const UnitSound b = DescribeUnit(unit2);
    if (unit1 == unit2 || a.SameSoundAs(b)) {
        relation.kind = RelationKind::Same;
    } else if (a.kind == SoundKind::Unnamed || b.kind == SoundKind::Unnamed) {
        relation.kind = RelationKind::Unnamed;
    } else if (a.kind == SoundKind::Letter && b.kind == SoundKind::Letter) {
        relation.kind = RelationKind::Letters;
        relation.readings = CompareLetterReadings(a.letter, b.letter);
    } else if (a.kind == SoundKind::Letter || b.kind == SoundKind::Letter) {
        const bool padded = a.kind == SoundKind::Padding || b.kind == SoundKind::Padding;
        relation.kind = padded ? RelationKind::InsertedZero : RelationKind::CrossScript;
    } else {
        relation = RelateKana(a, b);
    }
    return relation;
}

}  // namespace engine
