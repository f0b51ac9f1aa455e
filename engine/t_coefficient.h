// T: the swap rule and the per-unit sum over the table lookups.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/cp932_bytes.h"
#include "engine/coefficient_lookup.h"
#include "engine/swap_rule.h"
#include "engine/unit_pairs.h"

namespace engine {

// T of a kana pair that differs only by one exchange of neighbouring units.
inline constexpr std::int32_t kSwapT = 38;

// The swap rule over the walk of two names (it applies to kana names only).
inline bool SwapRuleApplies(const UnitPairs& walk) {
    const auto pair = [&](int k) { return walk.pairs[static_cast<std::size_t>(k)]; };
    return DifferByOneExchange(
        static_cast<int>(walk.count), [&](int k) { return pair(k).first; },
        [&](int k) { return pair(k).second; });
}

// T of two accepted names. `valueT` is set to 0 first and then holds the
// running total, so a lookup that fails leaves the sum of the pairs before
// it. `lookup(first, second, firstLength)` gives one pair's value; the
// default reads the table files anew for every pair.
template <typename Lookup>
std::int32_t ComputeT(std::string_view mark1, std::string_view mark2, std::int32_t& valueT,
                      Lookup&& lookup) {
    valueT = 0;
    const UnitPairs walk = PairUnitsFromEnd(mark1, mark2);
    if (!BeginsWithCapital(mark1) && SwapRuleApplies(walk)) {
        valueT = kSwapT;
        return valueT;
    }
    for (const UnitPair& pair : walk) {
        const std::int8_t value =
            lookup(pair.first, pair.second, static_cast<int>(pair.first.size()));
        valueT += value;
    }
    return valueT;
}

inline std::int32_t ComputeT(std::string_view mark1, std::string_view mark2, std::int32_t& valueT) {
    return ComputeT(mark1, mark2, valueT, LookupCoefficient);
}

}  // namespace engine
