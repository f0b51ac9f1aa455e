// T: the swap rule and the per-unit sum over the table lookups.
#include "engine/t_coefficient.h"

namespace engine {
namespace {

// The step counter jumps here at a unit that is neither equal nor exchanged,
// far beyond any count a name of ten units can reach.
constexpr int kOtherStep = 50;
// One exchange covers two units, and the end mark lies one past the last.
constexpr int kSwapCounterGap = 3;

}  // namespace

bool SwapRuleApplies(const UnitPairs& walk) {
    // Entry k (from 1) is the k-th unit from the end; entries past the walk
    // stay empty, so no exchange can start at the last unit.
    const auto unitA = [&](int k) {
        return k <= static_cast<int>(walk.count) ? walk.pairs[static_cast<std::size_t>(k - 1)].first : std::string_view{};
    };
    const auto unitB = [&](int k) {
        return k <= static_cast<int>(walk.count) ? walk.pairs[static_cast<std::size_t>(k - 1)].second : std::string_view{};
    };
    const int endMark = static_cast<int>(walk.count) + 1;
    bool swapped = false;
    int counter = 0;
    int i = 1;
    while (i < endMark) {
        if (unitA(i) == unitB(i)) {
            i += 1;
        } else if (unitA(i) == unitB(i + 1) && unitA(i + 1) == unitB(i)) {
            i += 2;
            swapped = !swapped;
            counter -= 1;
        } else {
            i += 1;
            counter = kOtherStep;
        }
        counter += 1;
    }
    return swapped && endMark == counter + kSwapCounterGap;
}

}  // namespace engine
