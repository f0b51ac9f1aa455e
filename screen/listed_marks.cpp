// Ranking the kept readings' marks and counting the readings of each.
#include "screen/listed_marks.h"

// The tally's hash, inlined as there: ids are short.
#define XXH_INLINE_ALL
#include <xxhash.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <string_view>

#include "screen/tally/hash_buckets.h"
#include "screen/tally/mark_ranking.h"
#include "screen/register_screen.h"
#include "screen/worker_pool.h"

namespace screen {
namespace {

// The listed readings' places as a set, with the number of them before each
// place.
class ListedPlaces {
public:
    ListedPlaces(std::size_t readings, const std::vector<std::uint32_t>& listed) : words_((readings + 63) / 64, 0) {
        for (const std::uint32_t place : listed) words_[place / 64] |= std::uint64_t{1} << (place % 64);
        before_.reserve(words_.size());
        std::uint32_t count = 0;
        for (const std::uint64_t word : words_) {
            before_.push_back(count);
            count += static_cast<std::uint32_t>(std::popcount(word));
        }
    }

    // Calls `visit` with each listed place, in register order.
    template <typename Visit>
    void ForEach(Visit&& visit) const {
        for (std::size_t w = 0; w < words_.size(); ++w) {
            for (std::uint64_t word = words_[w]; word != 0; word &= word - 1) {
                visit(static_cast<std::uint32_t>(w * 64 + static_cast<std::size_t>(std::countr_zero(word))));
            }
        }
    }
    // How many listed places come before `place`.
    std::uint32_t Before(std::uint32_t place) const {
        const std::uint64_t below = (std::uint64_t{1} << (place % 64)) - 1;
        return before_[place / 64] + static_cast<std::uint32_t>(std::popcount(words_[place / 64] & below));
    }

private:
    std::vector<std::uint64_t> words_;
    std::vector<std::uint32_t> before_;  // a count each word
};

// The group of hashes the tally keeps an id's in.
std::size_t GroupOf(std::string_view id) { return HashBuckets::BucketOf(XXH3_64bits(id.data(), id.size())); }

// The readings of each listed place's mark, in register order. The tally is
// asked a part at a time, each part the ids of a few of its groups of
// hashes, so that what it sorts and looks up stays small and each of its
// groups is read once; the parts are shared out over `pool`, when given.
// A part's ids are gathered in register order, where they lie one after
// the other in memory, rather than by rank, where each is a miss.
std::vector<std::uint32_t> ReadingsOfListed(const KeptReadings& kept, const ListedPlaces& places, std::size_t count,
                                            const MarkTally& marks, WorkerPool* pool) {
    // Each listed reading's place, in register order, until its count
    // takes its place.
    std::vector<std::uint32_t> readings;
    readings.reserve(count);
    std::vector<std::uint8_t> groups;  // of each listed reading, in register order
    groups.reserve(count);
    std::array<std::size_t, HashBuckets::kBuckets + 1> starts{};
    places.ForEach([&](std::uint32_t place) {
        groups.push_back(static_cast<std::uint8_t>(GroupOf(kept.Id(place))));
        readings.push_back(place);
        ++starts[groups.back() + 1u];
    });
    for (std::size_t g = 1; g < starts.size(); ++g) starts[g] += starts[g - 1];
    // The listed readings group by group, in register order within each.
    std::vector<std::uint32_t> byGroup(count);
    std::array<std::size_t, HashBuckets::kBuckets + 1> next = starts;
    for (std::uint32_t k = 0; k < count; ++k) byGroup[next[groups[k]]++] = k;
    std::vector<std::uint8_t>().swap(groups);
    // A part holds whole groups, and the parts being counted at once about
    // an eighth of the ids.
    const std::size_t partIds = std::max<std::size_t>(count / (8 * (pool ? pool->Size() : 1)), 4096);
    std::vector<std::size_t> partStarts;  // the first group of each part, and the end
    for (std::size_t first = 0, end = 0; first < HashBuckets::kBuckets; first = end) {
        partStarts.push_back(first);
        end = first + 1;
        while (end < HashBuckets::kBuckets && starts[end + 1] - starts[first] <= partIds) ++end;
    }
    partStarts.push_back(HashBuckets::kBuckets);
    std::atomic<std::size_t> nextPart{0};
    const auto countParts = [&](unsigned) {
        std::vector<std::string_view> ids;
        for (std::size_t p = nextPart++; p + 1 < partStarts.size(); p = nextPart++) {
            const std::size_t from = starts[partStarts[p]];
            const std::size_t to = starts[partStarts[p + 1]];
            ids.clear();
            for (std::size_t i = from; i < to; ++i) ids.push_back(kept.Id(readings[byGroup[i]]));
            const std::vector<std::uint32_t> part = marks.ReadingsOfEach(ids);
            for (std::size_t j = 0; j < part.size(); ++j) readings[byGroup[from + j]] = part[j];
        }
    };
    if (pool) pool->RunOnAll(countParts);
    else countParts(0);
    return readings;
}

}  // namespace

std::vector<ListedMark> ListedMarks(const ScreenResult& result, const MarkTally& marks, std::optional<std::size_t> top,
                                    WorkerPool* pool) {
    const KeptReadings& kept = result.readings;
    const std::vector<std::uint32_t> ranked = RankMarks(kept, top);
    std::vector<ListedMark> listed(ranked.size());
    for (std::size_t m = 0; m < ranked.size(); ++m) listed[m].index = ranked[m];
    // Each mark read once, each listed with its one reading.
    if (marks.EveryMarkReadOnce()) return listed;
    const ListedPlaces places(kept.size(), ranked);
    const std::vector<std::uint32_t> readings = ReadingsOfListed(kept, places, ranked.size(), marks, pool);
    // By rank, each count is a miss: those a few marks ahead are asked for.
    constexpr std::size_t kAhead = 16;
    for (std::size_t m = 0; m < ranked.size(); ++m) {
        if (m + kAhead < ranked.size()) __builtin_prefetch(&readings[places.Before(ranked[m + kAhead])]);
        listed[m].readings = readings[places.Before(ranked[m])];
    }
    return listed;
}

}  // namespace screen
