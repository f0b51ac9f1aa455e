// Ranking marks by their best readings.
#include "screen/mark_ranking.h"

#include <algorithm>
#include <numeric>
#include <unordered_set>

namespace screen {

std::vector<std::size_t> RankMarks(const std::vector<RankedReading>& readings, std::optional<std::size_t> top) {
    std::vector<std::size_t> order(readings.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const RankedReading& x = readings[a];
        const RankedReading& y = readings[b];
        return x.tPlusN != y.tPlusN ? x.tPlusN < y.tPlusN : x.line < y.line;
    });
    // In that order a mark's first reading is its best.
    std::vector<std::size_t> listed;
    std::unordered_set<std::string_view> seen;
    for (const std::size_t place : order) {
        if (top && listed.size() == *top) break;
        const std::string_view id = readings[place].id;
        if (!id.empty() && !seen.insert(id).second) continue;
        listed.push_back(place);
    }
    return listed;
}

}  // namespace screen
