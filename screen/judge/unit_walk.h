// A name's sound units cut from its end, as unit ids.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/mark_check.h"
#include "engine/unit_pairs.h"
#include "screen/judge/unit_ids.h"

namespace screen {

// What stands in for a unit once the walk has passed a name's first one, as
// the engine pairs it.
inline constexpr UnitId kMissingUnit = static_cast<unsigned char>(engine::kMissingUnitStandIn[0]);

// The units of a name of at most ten bytes, last first, cut exactly as
// engine::PairUnitsFromEnd cuts them; past them, the stand-in, so that a
// longer name's units meet what the engine pairs them with.
struct UnitWalk {
    std::array<UnitId, engine::kMaxMarkBytes> ids{};
    std::array<std::uint8_t, engine::kMaxMarkBytes> starts{};  // byte offset of each unit
    int count = 0;
    // The sums of the first k ids, k up to ten: two names that differ by an
    // exchange of units have the same sum over them.
    std::array<std::uint32_t, engine::kMaxMarkBytes + 1> idSums{};
};

UnitWalk WalkFromEnd(std::string_view mark);

// The bytes of the unit that ends before `end` (from 1) in a name's bytes.
inline int UnitLengthBefore(const unsigned char* bytes, int end) {
    if (end <= 1 || kByteKinds[bytes[end - 1]] == kBeginsUnit) return 1;
    return end >= 3 && kByteKinds[bytes[end - 2]] == kVoicing ? 3 : 2;
}

// The sound units of a name of 1 to 10 bytes: its bytes less its combining
// ones, as engine::CountSoundUnits counts them. The same ten reads for every
// name, so that the count costs no branch on its length: most register
// readings are refused on it.
inline std::int32_t ShortNameUnits(std::string_view name) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(name.data());
    const std::size_t size = name.size();
    std::int32_t combining = 0;
    for (std::size_t k = 0; k < engine::kMaxMarkBytes; ++k) {
        const unsigned char byte = bytes[k < size ? k : 0];
        combining += static_cast<std::int32_t>(k < size && kByteKinds[byte] != kBeginsUnit);
    }
    return static_cast<std::int32_t>(size) - combining;
}

}  // namespace screen
