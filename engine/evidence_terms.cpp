// The words an explanation uses: relations and places as keys in English and as the criteria's Japanese terms.
#include "engine/evidence_terms.h"

#include <algorithm>
#include <iterator>

namespace engine {
namespace {

// "同音"
constexpr std::string_view kSame = "\x93\xaf\x89\xb9";
// "清濁の差"
constexpr std::string_view kVoicingOnly = "\x90\xb4\x91\xf7\x82\xcc\x8d\xb7";
// "母音共通"
constexpr std::string_view kSameVowel = "\x95\xea\x89\xb9\x8b\xa4\x92\xca";
// "同行音"
constexpr std::string_view kSameConsonant = "\x93\xaf\x8d\x73\x89\xb9";
// "拗音の差"
constexpr std::string_view kGlideOnly = "\x9d\x58\x89\xb9\x82\xcc\x8d\xb7";
// "子音・母音とも相違"
constexpr std::string_view kOtherSound =
    "\x8e\x71\x89\xb9\x81\x45\x95\xea\x89\xb9\x82\xc6\x82\xe0\x91\x8a\x88\xe1";
// "と他の音"
constexpr std::string_view kAgainstSound = "\x82\xc6\x91\xbc\x82\xcc\x89\xb9";
// "と"
constexpr std::string_view kAnd = "\x82\xc6";
// "の有無"
constexpr std::string_view kPresence = "\x82\xcc\x97\x4c\x96\xb3";
// "音の有無"
constexpr std::string_view kInsertedZero = "\x89\xb9\x82\xcc\x97\x4c\x96\xb3";
// "同じ音を表す文字", "読みが近い文字", "読みがやや異なる文字", "読みが異なる文字"
constexpr std::string_view kLetterLevels[] = {
    "\x93\xaf\x82\xb6\x89\xb9\x82\xf0\x95\x5c\x82\xb7\x95\xb6\x8e\x9a",
    "\x93\xc7\x82\xdd\x82\xaa\x8b\xdf\x82\xa2\x95\xb6\x8e\x9a",
    "\x93\xc7\x82\xdd\x82\xaa\x82\xe2\x82\xe2\x88\xd9\x82\xc8\x82\xe9\x95\xb6\x8e\x9a",
    "\x93\xc7\x82\xdd\x82\xaa\x88\xd9\x82\xc8\x82\xe9\x95\xb6\x8e\x9a",
};
// "ラテン文字と仮名"
constexpr std::string_view kCrossScript = "\x83\x89\x83\x65\x83\x93\x95\xb6\x8e\x9a\x82\xc6\x89\xbc\x96\xbc";
// "読み不明の文字"
constexpr std::string_view kUnnamed = "\x93\xc7\x82\xdd\x95\x73\x96\xbe\x82\xcc\x95\xb6\x8e\x9a";
// "撥音", "長音", "促音"
constexpr std::string_view kMoraicNasal = "\x9d\x9b\x89\xb9";
constexpr std::string_view kLongVowel = "\x92\xb7\x89\xb9";
constexpr std::string_view kGeminate = "\x91\xa3\x89\xb9";
// "調音点が同じ"
constexpr std::string_view kSamePlace = "\x92\xb2\x89\xb9\x93\x5f\x82\xaa\x93\xaf\x82\xb6";
// "調音法が同じ"
constexpr std::string_view kSameManner = "\x92\xb2\x89\xb9\x96\x40\x82\xaa\x93\xaf\x82\xb6";
// "母音が近い"
constexpr std::string_view kNearVowels = "\x95\xea\x89\xb9\x82\xaa\x8b\xdf\x82\xa2";
// "読み: "
constexpr std::string_view kReading = "\x93\xc7\x82\xdd: ";
// "・"
constexpr std::string_view kDot = "\x81\x45";
// "語頭", "語中", "語尾"
constexpr std::string_view kHead = "\x8c\xea\x93\xaa";
constexpr std::string_view kMiddle = "\x8c\xea\x92\x86";
constexpr std::string_view kEnd = "\x8c\xea\x94\xf6";

std::string_view WeakName(WeakSound weak) {
    switch (weak) {
        case WeakSound::MoraicNasal: return kMoraicNasal;
        case WeakSound::LongVowel: return kLongVowel;
        case WeakSound::Geminate: return kGeminate;
        case WeakSound::None: break;
    }
    return {};
}

std::string_view WeakKey(WeakSound weak) {
    switch (weak) {
        case WeakSound::MoraicNasal: return "moraic-nasal";
        case WeakSound::LongVowel: return "long-vowel";
        case WeakSound::Geminate: return "geminate";
        case WeakSound::None: break;
    }
    return {};
}

bool IsWeakRelation(RelationKind kind) {
    return kind == RelationKind::WeakAgainstSound || kind == RelationKind::WeakAgainstWeak ||
           kind == RelationKind::WeakAgainstNothing;
}

// The one weak sound of a relation of a weak sound against something else.
WeakSound TheWeakSound(const SoundRelation& relation) {
    return relation.weak1 != WeakSound::None ? relation.weak1 : relation.weak2;
}

void AppendDetail(std::string_view detail, std::string& out) {
    if (!out.empty()) out += kDot;
    out += detail;
}

}  // namespace

UnitPlace PlaceOfUnit(int position, int units) {
    if (position <= 1) return UnitPlace::Head;
    return position >= units ? UnitPlace::End : UnitPlace::Middle;
}

std::string_view RelationKey(RelationKind kind) {
    switch (kind) {
        case RelationKind::Same: return "same";
        case RelationKind::VoicingOnly: return "voicing-only";
        case RelationKind::SameVowel: return "same-vowel";
        case RelationKind::SameConsonant: return "same-consonant";
        case RelationKind::GlideOnly: return "glide-only";
        case RelationKind::OtherSound: return "other-sound";
        case RelationKind::WeakAgainstSound: return "weak-against-sound";
        case RelationKind::WeakAgainstWeak: return "weak-against-weak";
        case RelationKind::WeakAgainstNothing: return "weak-against-nothing";
        case RelationKind::InsertedZero: return "inserted-zero";
        case RelationKind::Letters: return "letters";
        case RelationKind::CrossScript: return "cross-script";
        case RelationKind::Unnamed: return "unnamed";
    }
    return {};
}

std::vector<std::string_view> RelationTags(const SoundRelation& relation) {
    std::vector<std::string_view> tags;
    if (relation.voicingPartners) tags.push_back("voicing-partners");
    if (relation.samePlace) tags.push_back("same-place");
    if (relation.sameManner) tags.push_back("same-manner");
    if (relation.nearVowels) tags.push_back("near-vowels");
    if (relation.glideDiffers) tags.push_back("glide-differs");
    if (IsWeakRelation(relation.kind)) {
        for (const WeakSound weak : {relation.weak1, relation.weak2}) {
            if (weak != WeakSound::None) tags.push_back(WeakKey(weak));
        }
    }
    return tags;
}

std::string RelationName(const SoundRelation& relation) {
    switch (relation.kind) {
        case RelationKind::Same: return std::string(kSame);
        case RelationKind::VoicingOnly: return std::string(kVoicingOnly);
        case RelationKind::SameVowel: return std::string(kSameVowel);
        case RelationKind::SameConsonant: return std::string(kSameConsonant);
        case RelationKind::GlideOnly: return std::string(kGlideOnly);
        case RelationKind::OtherSound: return std::string(kOtherSound);
        case RelationKind::WeakAgainstSound:
            return std::string(WeakName(TheWeakSound(relation))) += kAgainstSound;
        case RelationKind::WeakAgainstWeak:
            return (std::string(WeakName(relation.weak1)) += kAnd) += WeakName(relation.weak2);
        case RelationKind::WeakAgainstNothing:
            return std::string(WeakName(TheWeakSound(relation))) += kPresence;
        case RelationKind::InsertedZero: return std::string(kInsertedZero);
        case RelationKind::Letters:
            return std::string(kLetterLevels[std::min<std::size_t>(static_cast<std::size_t>(relation.readings.level),
                                                                   std::size(kLetterLevels) - 1)]);
        case RelationKind::CrossScript: return std::string(kCrossScript);
        case RelationKind::Unnamed: return std::string(kUnnamed);
    }
    return {};
}

std::string RelationDetails(const SoundRelation& relation) {
    std::string details;
    // The whole difference is the voicing: nothing more to say.
    if (relation.kind == RelationKind::VoicingOnly) return details;
    if (relation.kind == RelationKind::Letters) {
        ((details += kReading) += relation.readings.first) += '/';
        details += relation.readings.second;
        return details;
    }
    if (relation.samePlace) AppendDetail(kSamePlace, details);
    if (relation.sameManner) AppendDetail(kSameManner, details);
    if (relation.voicingPartners) AppendDetail(kVoicingOnly, details);
    if (relation.nearVowels) AppendDetail(kNearVowels, details);
    if (relation.glideDiffers && relation.kind != RelationKind::GlideOnly) AppendDetail(kGlideOnly, details);
    return details;
}

std::string_view PlaceKey(UnitPlace place) {
    switch (place) {
        case UnitPlace::Head: return "head";
        case UnitPlace::Middle: return "middle";
        case UnitPlace::End: return "end";
    }
    return {};
}

std::string_view PlaceName(UnitPlace place) {
    switch (place) {
        case UnitPlace::Head: return kHead;
        case UnitPlace::Middle: return kMiddle;
        case UnitPlace::End: return kEnd;
    }
    return {};
}

}  // namespace engine
