// A name's sound units cut from its end, as unit ids.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/mark_check.h"
#include "screen/unit_ids.h"

namespace screen {

// The units of a name of at most ten bytes, last first, cut exactly as
// engine::PairUnitsFromEnd cuts them.
struct UnitWalk {
    std::array<UnitId, engine::kMaxMarkBytes> ids{};
    std::array<std::uint8_t, engine::kMaxMarkBytes> starts{};  // byte offset of each unit
    int count = 0;
};

UnitWalk WalkFromEnd(std::string_view mark);

}  // namespace screen
