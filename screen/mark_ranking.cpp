// Ranking marks by their best readings.
#include "screen/mark_ranking.h"

#include <algorithm>
#include <limits>
#include <new>
#include <string_view>
#include <unordered_set>

namespace screen {
namespace {

// The readings ranked by T+N, ties in the order they are kept. T+N spans a
// few thousand values: a counting sort, stable.
std::vector<std::uint32_t> RankedReadings(const KeptReadings& readings) {
    if (readings.size() > std::numeric_limits<std::uint32_t>::max()) throw std::bad_alloc();
    const auto count = static_cast<std::uint32_t>(readings.size());
    std::vector<std::uint32_t> ranked(count);
    if (count == 0) return ranked;
    std::int32_t lowest = std::numeric_limits<std::int32_t>::max();
    std::int32_t highest = std::numeric_limits<std::int32_t>::min();
    for (std::uint32_t i = 0; i < count; ++i) {
        lowest = std::min(lowest, readings.Record(i).TPlusN());
        highest = std::max(highest, readings.Record(i).TPlusN());
    }
    std::vector<std::uint32_t> starts(static_cast<std::size_t>(std::int64_t{highest} - lowest) + 2, 0);
    for (std::uint32_t i = 0; i < count; ++i) ++starts[static_cast<std::size_t>(readings.Record(i).TPlusN() - lowest) + 1];
    for (std::size_t v = 1; v < starts.size(); ++v) starts[v] += starts[v - 1];
    for (std::uint32_t i = 0; i < count; ++i) ranked[starts[static_cast<std::size_t>(readings.Record(i).TPlusN() - lowest)]++] = i;
    return ranked;
}

}  // namespace

std::vector<std::uint32_t> RankMarks(const KeptReadings& readings, std::optional<std::size_t> top) {
    std::vector<std::uint32_t> listed;
    // In rank order a mark's first reading is its best.
    std::unordered_set<std::string_view> seen;
    for (const std::uint32_t place : RankedReadings(readings)) {
        if (top && listed.size() == *top) break;
        const std::string_view id = readings.Record(place).Id();
        if (!id.empty() && !seen.insert(id).second) continue;
        listed.push_back(place);
    }
    return listed;
}

}  // namespace screen
