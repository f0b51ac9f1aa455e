// The swap rule's test: one exchange of neighbouring units and nothing else.
#pragma once

namespace engine {

// True when the names differ by exactly one exchange of two neighbouring
// units and in nothing else. `first(k)` and `second(k)` give the k-th unit
// from the end of each name, for k below `count`, the units of the first
// name; units compare with ==. Identical names hold no exchange, and the two
// exchanged units differ from each other, since the first difference is
// where the exchange starts.
template <typename First, typename Second>
constexpr bool DifferByOneExchange(int count, First&& first, Second&& second) {
    int k = 0;
    while (k < count && first(k) == second(k)) ++k;
    // No difference, or one at the last unit, which has no neighbour after it.
    if (k + 1 >= count) return false;
    if (!(first(k) == second(k + 1) && first(k + 1) == second(k))) return false;
    for (k += 2; k < count; ++k) {
        if (!(first(k) == second(k))) return false;
    }
    return true;
}

}  // namespace engine
