// Pairing the units of two names from their ends, with the stand-in zero.
#pragma once

#include <array>
#include <string_view>

#include "engine/mark_check.h"

namespace engine {

// What stands in for a unit of the second name once the walk has passed its
// first byte (the first name has more units by the cut than the second): the
// zero that the input message asks users to pad a short name with.
inline constexpr std::string_view kMissingUnitStandIn = "0";

// The k-th sound unit from the end of each name, paired up; views into the
// names (or the stand-in).
struct UnitPair {
    std::string_view first;
    std::string_view second;
};

struct UnitPairs {
    std::array<UnitPair, kMaxMarkBytes> pairs{};
    std::size_t count = 0;

    const UnitPair* begin() const { return pairs.data(); }
    const UnitPair* end() const { return pairs.data() + count; }
};

// Walks both names from their ends, one step per sound unit of the first
// name; the second name's units follow at their own lengths. Both names must
// be accepted ones (at most ten bytes, a base byte first).
UnitPairs PairUnitsFromEnd(std::string_view mark1, std::string_view mark2);

}  // namespace engine
