// Ranking the kept readings' marks and counting the readings of each.
#include "screen/listed_marks.h"

#include <limits>
#include <string_view>

#include "screen/mark_ranking.h"
#include "screen/register_screen.h"

namespace screen {

std::vector<ListedMark> ListedMarks(const ScreenResult& result, const MarkTally& marks, std::optional<std::size_t> top) {
    const KeptReadings& kept = result.readings;
    const std::vector<std::uint32_t> ranked = RankMarks(kept, top);
    // The tally is asked for the ids in register order, where they lie one
    // after the other in memory, rather than by rank, where each is a miss.
    constexpr std::uint32_t kUnlisted = std::numeric_limits<std::uint32_t>::max();
    std::vector<std::uint32_t> rankOf(kept.size(), kUnlisted);
    for (std::uint32_t m = 0; m < ranked.size(); ++m) rankOf[ranked[m]] = m;
    std::vector<std::string_view> ids;
    std::vector<std::uint32_t> ranks;
    ids.reserve(ranked.size());
    ranks.reserve(ranked.size());
    for (std::uint32_t i = 0; i < rankOf.size(); ++i) {
        if (rankOf[i] == kUnlisted) continue;
        ids.push_back(kept.Record(i).Id());
        ranks.push_back(rankOf[i]);
    }
    const std::vector<std::uint32_t> readings = marks.ReadingsOfEach(ids);
    std::vector<ListedMark> listed(ranked.size());
    for (std::size_t k = 0; k < ranks.size(); ++k) listed[ranks[k]] = {ranked[ranks[k]], readings[k]};
    return listed;
}

}  // namespace screen
