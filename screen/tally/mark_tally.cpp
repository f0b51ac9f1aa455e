// Counting marks and the readings of each.
#include "screen/tally/mark_tally.h"

// Inlined: ids are short, and a call would cost as much as the hash.
#define XXH_INLINE_ALL
#include <xxhash.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <functional>
#include <numeric>
#include <utility>

#include "screen/judge/id_comparison.h"
#include "screen/worker_pool.h"

namespace screen {
namespace {

std::uint64_t IdHash(std::string_view id) { return XXH3_64bits(id.data(), id.size()); }

bool Inside(std::string_view part, std::string_view whole) {
    const std::less_equal<const char*> atOrBefore;
    return atOrBefore(whole.data(), part.data()) && atOrBefore(part.data() + part.size(), whole.data() + whole.size());
}

}  // namespace

// Runs and extras share the bound: while adding, each holds half of it.
// While the ids come in order the runs' hashes are only needed should the
// order break, so they are kept as they come.
MarkTally::MarkTally(std::size_t memoryBytes)
    : memoryBytes_(memoryBytes),
      runs_(memoryBytes / 2, HashBuckets::Grouping::Ungrouped),
      extras_(memoryBytes / 2) {}

std::uint64_t MarkTally::LastHash() {
    if (!lastHashed_) lastHash_ = IdHash(Last());
    lastHashed_ = true;
    return lastHash_;
}

void MarkTally::AddUnfollowed(std::string_view id) {
    if (id.empty()) {
        ++anonymous_;
        return;
    }
    if (!any_) {
        first_ = id;
        firstAside_ = any_ = true;
        lastHashed_ = false;
        return;
    }
    const int order = IdOrder(Last(), id);
    if (order == 0) {
        extras_.Add(LastHash());
        return;
    }
    if (order > 0) Unordered();
    AddRun(id);
}

// Out of order, runs of one id are found by sorting whichever way they were
// counted, so the first run need not be kept aside any more.
void MarkTally::Unordered() {
    if (!ordered_) return;
    ordered_ = false;
    runs_.Group();
    SpellOut();
    if (firstAside_) runs_.Add(IdHash(first_));
    firstAside_ = false;
}

void MarkTally::AddRun(std::string_view id) {
    lastHashed_ = false;
    if (!stretching_) {
        KeepLast(id, Inside(id, piece_));
        runs_.Add(LastHash());
        return;
    }
    inOrder_.Add(id);
    if (inOrder_.Bytes() > memoryBytes_ / 2) SpellOut();
}

// The open run's id is kept from here on, where it was the last stretch's.
void MarkTally::SpellOut() {
    if (!stretching_) return;
    if (any_) KeepLast(Last(), false);
    stretching_ = false;
    inOrder_.ForEach([this](std::string_view id) { runs_.Add(IdHash(id)); });
    inOrder_ = IdStretches();
}

void MarkTally::KeepLast(std::string_view id, bool lasting) {
    lastCopied_ = !lasting;
    if (lasting) {
        lastView_ = id;
    } else {
        lastCopy_.assign(id.data(), id.size());
    }
}

// The other piece's first run goes on this one's last when they have one
// id: it is then readings beyond that run's first. Stretched ids must end
// with the open run, so a piece whose ids were spelt out spells out these.
void MarkTally::Merge(MarkTally&& other) {
    if (!other.ordered_) Unordered();
    else if (!other.stretching_ && other.any_) SpellOut();
    if (other.any_ && any_) {
        const int order = IdOrder(Last(), other.first_);
        if (order > 0) Unordered();
        if (order == 0 && other.firstAside_) extras_.Add(IdHash(other.first_));
        else if (other.firstAside_) AddRun(other.first_);
    } else if (other.any_) {
        first_ = other.first_;
        firstAside_ = other.firstAside_;
        any_ = true;
    }
    // The other piece's bytes go when it has been merged.
    if (other.any_ && !stretching_) KeepLast(other.Last(), false);
    lastHashed_ = false;
    runs_.Append(std::move(other.runs_));
    if (stretching_) {
        inOrder_.Append(std::move(other.inOrder_));
        if (inOrder_.Bytes() > memoryBytes_ / 2) SpellOut();
    } else {
        other.inOrder_.ForEach([this](std::string_view id) { runs_.Add(IdHash(id)); });
    }
    extras_.Append(std::move(other.extras_));
    anonymous_ += other.anonymous_;
    other = MarkTally(other.memoryBytes_);
}

// In order, every run is a mark of its own.
void MarkTally::Seal(WorkerPool* pool) {
    runs_.Seal();
    extras_.Seal();
    if (ordered_) distinct_ = runs_.size() + inOrder_.size() + (firstAside_ ? 1 : 0);
    else SortAndCount(pool);
}

// Each worker sorts its bucket within its share of the bound.
void MarkTally::SortAndCount(WorkerPool* pool) {
    const std::size_t workers = pool ? pool->Size() : 1;
    const std::size_t mostHeld = std::max<std::size_t>(1, memoryBytes_ / (2 * sizeof(std::uint64_t) * workers));
    std::array<std::uint64_t, HashBuckets::kBuckets> distinct{};
    std::atomic<std::size_t> next{0};
    const auto sortBuckets = [&](unsigned) {
        for (std::size_t b = next++; b < HashBuckets::kBuckets; b = next++) distinct[b] = runs_.DistinctIn(b, mostHeld);
    };
    if (pool) pool->RunOnAll(sortBuckets);
    else sortBuckets(0);
    distinct_ = std::accumulate(distinct.begin(), distinct.end(), std::uint64_t{0});
}

// A mark's readings are its runs and the readings beyond their first, each
// a copy of its hash; every bucket that holds a listed id is read once. In
// order a mark is one run, and the runs need not be read.
std::vector<std::uint32_t> MarkTally::ReadingsOfEach(const std::vector<std::string_view>& ids) const {
    std::vector<std::uint32_t> readings(ids.size(), 1);
    std::vector<std::pair<std::uint64_t, std::size_t>> wanted;
    wanted.reserve(ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (!ids[i].empty()) wanted.emplace_back(IdHash(ids[i]), i);
    }
    std::sort(wanted.begin(), wanted.end());
    std::vector<std::uint64_t> hashes;
    hashes.reserve(wanted.size());
    for (const auto& [hash, place] : wanted) {
        if (hashes.empty() || hashes.back() != hash) hashes.push_back(hash);
    }
    std::vector<std::uint64_t> counts(hashes.size(), ordered_ ? 1 : 0);
    const auto count = [&](std::size_t from, std::size_t to, const HashBuckets& store, std::size_t bucket) {
        store.ForEachIn(bucket, [&](std::span<const std::uint64_t> block) {
            for (const std::uint64_t hash : block) {
                const auto at = std::lower_bound(hashes.begin() + static_cast<std::ptrdiff_t>(from),
                                                 hashes.begin() + static_cast<std::ptrdiff_t>(to), hash);
                if (at != hashes.begin() + static_cast<std::ptrdiff_t>(to) && *at == hash) ++counts[static_cast<std::size_t>(at - hashes.begin())];
            }
        });
    };
    for (std::size_t from = 0; from < hashes.size();) {
        const std::size_t bucket = HashBuckets::BucketOf(hashes[from]);
        std::size_t to = from;
        while (to < hashes.size() && HashBuckets::BucketOf(hashes[to]) == bucket) ++to;
        if (!ordered_) count(from, to, runs_, bucket);
        count(from, to, extras_, bucket);
        from = to;
    }
    std::size_t h = 0;
    for (const auto& [hash, place] : wanted) {
        while (hashes[h] != hash) ++h;
        readings[place] = static_cast<std::uint32_t>(counts[h]);
    }
    return readings;
}

// In order, a mark is one run; with no reading beyond a run's first, it
// was read once.
bool MarkTally::EveryMarkReadOnce() const { return ordered_ && extras_.size() == 0; }

const std::string& MarkTally::SpillFailure() const {
    return runs_.Failure().empty() ? extras_.Failure() : runs_.Failure();
}

}  // namespace screen
