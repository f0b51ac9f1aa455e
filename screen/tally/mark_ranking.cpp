// Ranking marks by their best readings.
#include "screen/tally/mark_ranking.h"

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <new>
#include <string_view>

#include "screen/judge/id_comparison.h"

namespace screen {
namespace {

// A mark's best reading has the lowest T+N of its readings, the first in
// the register among equals.
struct Best {
    std::uint32_t place = 0;
    std::int64_t key = 0;
};

// Takes `place` into its mark's best so far: the reading that loses is no
// longer best.
void Contend(const KeptReadings& readings, std::uint32_t place, Best& best, std::vector<bool>& isBest) {
    const std::int64_t key = readings.RankKey(place);
    if (key < best.key) {
        isBest[best.place] = false;
        best = {place, key};
    } else {
        isBest[place] = false;
    }
}

// When the ids come in order (as exports mostly keep them), each mark's
// readings stand together in the register: its best is found in one pass
// over its run. The order is the mark tally's, so that numbered ids that
// grow a digit stay in it. Gives false as soon as an id comes before the
// one ahead of it.
bool MarkBestOfRuns(const KeptReadings& readings, std::vector<bool>& isBest) {
    std::string_view runId;
    Best best;
    for (std::uint32_t i = 0; i < readings.size(); ++i) {
        const std::string_view id = readings.Id(i);
        if (id.empty()) continue;
        const int order = runId.empty() ? 1 : IdOrder(id, runId);
        if (order > 0) {
            runId = id;
            best = {i, readings.RankKey(i)};
        } else if (order == 0) {
            Contend(readings, i, best, isBest);
        } else {
            return false;
        }
    }
    return true;
}

// Sorts 64-bit keys by their top 32 bits, ties kept in their order: four
// passes of a byte each, linear in the keys.
void SortByTopHalf(std::vector<std::uint64_t>& keys) {
    std::vector<std::uint64_t> other(keys.size());
    for (int shift = 32; shift < 64; shift += 8) {
        std::array<std::size_t, 257> starts{};
        for (const std::uint64_t key : keys) ++starts[((key >> shift) & 0xFF) + 1];
        for (std::size_t b = 1; b < starts.size(); ++b) starts[b] += starts[b - 1];
        for (const std::uint64_t key : keys) other[starts[(key >> shift) & 0xFF]++] = key;
        keys.swap(other);
    }
}

// The same for ids in any order: each reading with an id keyed by 32 bits
// of the id's hash above its place, and sorted, so that each mark's
// readings stand together in register order. Ids that share those bits
// are told apart by their bytes.
void MarkBestByHash(const KeptReadings& readings, std::vector<bool>& isBest) {
    constexpr std::uint64_t kPlaceMask = 0xFFFFFFFFu;
    std::vector<std::uint64_t> keys;
    keys.reserve(readings.size());
    for (std::uint32_t i = 0; i < readings.size(); ++i) {
        const std::string_view id = readings.Id(i);
        if (!id.empty()) keys.push_back((std::hash<std::string_view>{}(id) & ~kPlaceMask) | i);
    }
    SortByTopHalf(keys);
    const auto idOf = [&](std::uint64_t key) { return readings.Id(key & kPlaceMask); };
    for (std::size_t start = 0, end = 0; start < keys.size(); start = end) {
        for (end = start + 1; end < keys.size() && (keys[end] & ~kPlaceMask) == (keys[start] & ~kPlaceMask); ++end) {
        }
        // A reading alone with its bits is its mark's best, unread.
        if (end - start == 1) continue;
        // Stable: each id's readings stay in register order.
        const auto first = keys.begin() + static_cast<std::ptrdiff_t>(start);
        const auto last = keys.begin() + static_cast<std::ptrdiff_t>(end);
        const auto byId = [&](std::uint64_t a, std::uint64_t b) { return idOf(a) < idOf(b); };
        if (!std::is_sorted(first, last, byId)) std::stable_sort(first, last, byId);
        std::string_view runId;
        Best best;
        for (std::size_t k = start; k < end; ++k) {
            const auto place = static_cast<std::uint32_t>(keys[k] & kPlaceMask);
            const std::string_view id = readings.Id(place);
            if (k == start || id != runId) {
                runId = id;
                best = {place, readings.RankKey(place)};
            } else {
                Contend(readings, place, best, isBest);
            }
        }
    }
}

// The best readings where some were found through parts, stably sorted by
// their rank keys, which span too much for counting: only the first `count`.
std::vector<std::uint32_t> RankBestOfParts(const KeptReadings& readings, const std::vector<bool>& isBest,
                                           std::size_t count) {
    std::vector<std::pair<std::int64_t, std::uint32_t>> keyed;
    for (std::uint32_t i = 0; i < readings.size(); ++i) {
        if (isBest[i]) keyed.emplace_back(readings.RankKey(i), i);
    }
    // Keys with places are unique, so the order is the stable one.
    const auto middle = keyed.begin() + static_cast<std::ptrdiff_t>(count);
    std::partial_sort(keyed.begin(), middle, keyed.end());
    std::vector<std::uint32_t> listed;
    listed.reserve(count);
    for (auto k = keyed.begin(); k != middle; ++k) listed.push_back(k->second);
    return listed;
}

// The best readings, stably sorted by T+N (a counting sort: T+N spans a few
// thousand values), only the first `top` when given.
std::vector<std::uint32_t> RankBest(const KeptReadings& readings, const std::vector<bool>& isBest,
                                    std::optional<std::size_t> top) {
    const auto count = static_cast<std::uint32_t>(readings.size());
    const auto bests = static_cast<std::size_t>(std::count(isBest.begin(), isBest.end(), true));
    std::vector<std::uint32_t> listed(top ? std::min(*top, bests) : bests);
    if (listed.empty()) return listed;
    if (readings.HoldsParts()) return RankBestOfParts(readings, isBest, listed.size());
    const std::int32_t lowest = readings.LowestTPlusN();
    const std::int32_t highest = readings.HighestTPlusN();
    std::vector<std::size_t> starts(static_cast<std::size_t>(std::int64_t{highest} - lowest) + 2, 0);
    for (std::uint32_t i = 0; i < count; ++i) {
        if (isBest[i]) ++starts[static_cast<std::size_t>(readings.TPlusN(i) - lowest) + 1];
    }
    for (std::size_t v = 1; v < starts.size(); ++v) starts[v] += starts[v - 1];
    for (std::uint32_t i = 0; i < count; ++i) {
        if (!isBest[i]) continue;
        const std::size_t at = starts[static_cast<std::size_t>(readings.TPlusN(i) - lowest)]++;
        if (at < listed.size()) listed[at] = i;
    }
    return listed;
}

}  // namespace

std::vector<std::uint32_t> RankMarks(const KeptReadings& readings, std::optional<std::size_t> top) {
    if (readings.size() > std::numeric_limits<std::uint32_t>::max()) throw std::bad_alloc();
    std::vector<bool> isBest(readings.size(), true);  // by place
    if (!MarkBestOfRuns(readings, isBest)) {
        isBest.assign(readings.size(), true);
        MarkBestByHash(readings, isBest);
    }
    return RankBest(readings, isBest, top);
}

}  // namespace screen
