// The words an explanation uses: relations and places as keys in English and as the criteria's Japanese terms.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/sound_relation.h"

namespace engine {

// Where a unit stands in its name, counted in sound units from the front:
// the head, which listeners hear most, the middle, or the end, which they
// hear least. A name of one unit is all head.
enum class UnitPlace { Head, Middle, End };

UnitPlace PlaceOfUnit(int position, int units);

// A relation as a key for scripts: "same", "voicing-only", "same-vowel", ...
std::string_view RelationKey(RelationKind kind);

// What the relation rests on, as keys: "voicing-partners", "same-place",
// "same-manner", "near-vowels", "glide-differs", and the weak sounds of a
// weak relation ("moraic-nasal", "long-vowel", "geminate") in unit order.
std::vector<std::string_view> RelationTags(const SoundRelation& relation);

// The relation in the criteria's terms, code page 932: 同音, 清濁の差,
// 母音共通, 同行音, 拗音の差, 撥音と他の音, 長音の有無, 音の有無,
// 同じ音を表す文字, ...
std::string RelationName(const SoundRelation& relation);

// What it rests on, code page 932, or nothing: 調音点が同じ・清濁の差,
// 母音が近い, 読み: k/s.
std::string RelationDetails(const SoundRelation& relation);

std::string_view PlaceKey(UnitPlace place);  // "head", "middle", "end"
std::string_view PlaceName(UnitPlace place);  // 語頭, 語中, 語尾 (code page 932)

}  // namespace engine
