// Ranking marks by their best readings.
#include "screen/mark_ranking.h"

#include <algorithm>
#include <limits>
#include <new>
#include <string_view>
#include <functional>
#include <utility>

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

// When the ids come in order (as exports mostly keep them), each mark's
// readings stand together in the register: its best is the lowest ranked of
// its run, found in one pass. Marks the others in `best` (by rank) and gives
// true; false as soon as an id comes before the one ahead of it (what was
// marked by then holds still: no reading beaten within its mark is best).
bool MarkBestOfRuns(const KeptReadings& readings, const std::vector<std::uint32_t>& rankOf, std::vector<bool>& best) {
    std::string_view runId;
    std::uint32_t runBest = 0;
    for (std::uint32_t i = 0; i < rankOf.size(); ++i) {
        const std::string_view id = readings.Record(i).Id();
        if (id.empty()) continue;
        if (runId.empty() || id > runId) {
            runId = id;
            runBest = rankOf[i];
        } else if (id == runId) {
            best[std::max(runBest, rankOf[i])] = false;
            runBest = std::min(runBest, rankOf[i]);
        } else {
            return false;
        }
    }
    return true;
}

// The same for ids in any order: the readings with an id by the id's hash,
// then by rank, so that each mark's readings stand together, its best
// first. Read in register order, for the memory's sake; sorted, not hashed
// into a set, for speed.
void MarkBestByHash(const KeptReadings& readings, const std::vector<std::uint32_t>& ranked,
                    const std::vector<std::uint32_t>& rankOf, std::vector<bool>& best) {
    std::vector<std::pair<std::uint64_t, std::uint32_t>> byMark;
    byMark.reserve(ranked.size());
    for (std::uint32_t i = 0; i < ranked.size(); ++i) {
        const std::string_view id = readings.Record(i).Id();
        if (!id.empty()) byMark.emplace_back(std::hash<std::string_view>{}(id), rankOf[i]);
    }
    std::sort(byMark.begin(), byMark.end());
    const auto idAt = [&](std::size_t k) { return readings.Record(ranked[byMark[k].second]).Id(); };
    for (std::size_t start = 0, end = 0; start < byMark.size(); start = end) {
        for (end = start + 1; end < byMark.size() && byMark[end].first == byMark[start].first; ++end) {
        }
        // Two ids may share a hash: a reading is its mark's best unless one
        // of the same id ranks before it.
        for (std::size_t k = start + 1; k < end; ++k) {
            for (std::size_t j = start; j < k; ++j) {
                if (best[byMark[j].second] && idAt(j) == idAt(k)) {
                    best[byMark[k].second] = false;
                    break;
                }
            }
        }
    }
}

}  // namespace

std::vector<std::uint32_t> RankMarks(const KeptReadings& readings, std::optional<std::size_t> top) {
    const std::vector<std::uint32_t> ranked = RankedReadings(readings);
    std::vector<std::uint32_t> rankOf(ranked.size());
    for (std::uint32_t r = 0; r < ranked.size(); ++r) rankOf[ranked[r]] = r;
    std::vector<bool> best(ranked.size(), true);  // by rank
    if (!MarkBestOfRuns(readings, rankOf, best)) MarkBestByHash(readings, ranked, rankOf, best);
    std::vector<std::uint32_t> listed;
    for (std::uint32_t r = 0; r < ranked.size() && !(top && listed.size() == *top); ++r) {
        if (best[r]) listed.push_back(ranked[r]);
    }
    return listed;
}

}  // namespace screen
