// Counting marks and the readings of each.
#include "screen/mark_tally.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <functional>
#include <numeric>

#include "screen/worker_pool.h"

namespace screen {
namespace {

std::uint64_t IdHash(std::string_view id) { return std::hash<std::string_view>{}(id); }

// The order runs are expected in, shorter ids first (numbered ids grow in
// width as well), then by bytes: below zero when `a` comes before `b`.
int Order(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

constexpr int kBucketShift = 56;

std::uint64_t Distinct(const std::vector<std::uint64_t>& sorted) {
    std::uint64_t distinct = 0;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        if (i == 0 || sorted[i] != sorted[i - 1]) ++distinct;
    }
    return distinct;
}

// Sorts one bucket: by the hashes' second byte first, with `scratch` as
// room, then each run of one second byte on its own; a bucket's runs are a
// few hundred hashes where a whole bucket is tens of thousands. A bucket of
// a small register is sorted at once: the 256 runs would cost more than it.
void SortBucket(std::vector<std::uint64_t>& bucket, std::vector<std::uint64_t>& scratch) {
    constexpr std::size_t kSortedAtOnce = 1024;
    if (bucket.size() <= kSortedAtOnce) {
        std::sort(bucket.begin(), bucket.end());
        return;
    }
    constexpr int kSecondShift = kBucketShift - 8;
    std::array<std::size_t, 257> starts{};
    for (const std::uint64_t hash : bucket) ++starts[((hash >> kSecondShift) & 0xFF) + 1];
    for (std::size_t k = 1; k < starts.size(); ++k) starts[k] += starts[k - 1];
    scratch.resize(bucket.size());
    std::array<std::size_t, 257> at = starts;
    for (const std::uint64_t hash : bucket) scratch[at[(hash >> kSecondShift) & 0xFF]++] = hash;
    for (std::size_t k = 0; k + 1 < starts.size(); ++k) {
        std::sort(scratch.begin() + static_cast<std::ptrdiff_t>(starts[k]),
                  scratch.begin() + static_cast<std::ptrdiff_t>(starts[k + 1]));
    }
    bucket.swap(scratch);
}

// The readings beyond their runs' first of the runs with this hash.
std::uint64_t ExtraReadings(const std::vector<std::pair<std::uint64_t, std::uint64_t>>& extras, std::uint64_t hash) {
    std::uint64_t readings = 0;
    auto at = std::lower_bound(extras.begin(), extras.end(), std::pair<std::uint64_t, std::uint64_t>{hash, 0});
    for (; at != extras.end() && at->first == hash; ++at) readings += at->second;
    return readings;
}

template <typename T>
void AppendAll(std::vector<T>& to, std::vector<T>& from) {
    if (to.empty()) to.swap(from);
    else to.insert(to.end(), from.begin(), from.end());
}

}  // namespace

void MarkTally::Add(std::string_view id) {
    if (id.empty()) {
        ++anonymous_;
        return;
    }
    if (any_) {
        const int order = Order(last_, id);
        if (order == 0) {
            ++lastExtra_;
            return;
        }
        ordered_ = ordered_ && order < 0;
    } else {
        first_ = id;
    }
    CloseRun();
    any_ = true;
    // Kept byte for byte: assigning a view goes the long way round.
    last_.resize(id.size());
    std::memcpy(last_.data(), id.data(), id.size());
    lastHash_ = IdHash(id);
    if (runs_.empty()) runs_.emplace_back();
    runs_.back().push_back(lastHash_);
}

void MarkTally::CloseRun() {
    if (lastExtra_ != 0) extras_.emplace_back(lastHash_, lastExtra_);
    lastExtra_ = 0;
}

void MarkTally::Merge(MarkTally&& other) {
    CloseRun();
    other.CloseRun();
    if (any_ && other.any_) {
        const int order = Order(last_, other.first_);
        if (order == 0) joins_.push_back(lastHash_);
        ordered_ = ordered_ && order <= 0;
    }
    ordered_ = ordered_ && other.ordered_;
    if (other.any_) {
        if (!any_) first_ = std::move(other.first_);
        last_ = std::move(other.last_);
        lastHash_ = other.lastHash_;
        any_ = true;
    }
    for (std::vector<std::uint64_t>& piece : other.runs_) {
        // Kept to the end: the room a piece grew into would be a third of it.
        piece.shrink_to_fit();
        runs_.push_back(std::move(piece));
    }
    AppendAll(extras_, other.extras_);
    AppendAll(joins_, other.joins_);
    anonymous_ += other.anonymous_;
    other = MarkTally();
}

void MarkTally::Seal(WorkerPool* pool) {
    CloseRun();
    std::sort(extras_.begin(), extras_.end());
    if (ordered_) {
        for (const std::vector<std::uint64_t>& piece : runs_) distinct_ += piece.size();
        distinct_ -= joins_.size();
        std::sort(joins_.begin(), joins_.end());
    } else {
        SortBuckets(pool);
    }
    runs_ = {};
}

void MarkTally::SortBuckets(WorkerPool* pool) {
    sorted_ = true;
    buckets_.resize(kBuckets);
    for (std::vector<std::uint64_t>& piece : runs_) {
        for (const std::uint64_t hash : piece) buckets_[hash >> kBucketShift].push_back(hash);
        piece = {};
    }
    std::array<std::uint64_t, kBuckets> distinct{};
    std::atomic<std::size_t> next{0};
    const auto sortBuckets = [&](unsigned) {
        std::vector<std::uint64_t> scratch;
        for (std::size_t b = next++; b < kBuckets; b = next++) {
            SortBucket(buckets_[b], scratch);
            distinct[b] = Distinct(buckets_[b]);
        }
    };
    if (pool) pool->RunOnAll(sortBuckets);
    else sortBuckets(0);
    distinct_ = std::accumulate(distinct.begin(), distinct.end(), std::uint64_t{0});
}

std::vector<std::uint32_t> MarkTally::ReadingsOfEach(const std::vector<std::string_view>& ids) const {
    std::vector<std::uint32_t> readings(ids.size(), 1);
    std::vector<std::pair<std::uint64_t, std::size_t>> wanted;
    wanted.reserve(ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (!ids[i].empty()) wanted.emplace_back(IdHash(ids[i]), i);
    }
    // In hash order, each bucket is walked once from where the last id left it.
    std::sort(wanted.begin(), wanted.end());
    std::size_t bucket = kBuckets;
    std::vector<std::uint64_t>::const_iterator at;
    for (const auto& [hash, place] : wanted) {
        // In order, a mark is one run, or one a piece it went on into.
        const auto joined = std::equal_range(joins_.begin(), joins_.end(), hash);
        std::uint64_t runs = 1 + static_cast<std::uint64_t>(joined.second - joined.first);
        if (sorted_) {
            const std::size_t b = hash >> kBucketShift;
            if (b != bucket) {
                bucket = b;
                at = buckets_[b].begin();
            }
            at = std::lower_bound(at, buckets_[b].end(), hash);
            const auto end = std::upper_bound(at, buckets_[b].end(), hash);
            runs = static_cast<std::uint64_t>(end - at);
        }
        readings[place] = static_cast<std::uint32_t>(runs + ExtraReadings(extras_, hash));
    }
    return readings;
}

}  // namespace screen
