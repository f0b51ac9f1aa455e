// Counting marks and the readings of each.
#include "screen/mark_tally.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <numeric>

#include "screen/worker_pool.h"

namespace screen {
namespace {

std::uint64_t IdHash(std::string_view id) { return std::hash<std::string_view>{}(id); }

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
// few hundred hashes where a whole bucket is tens of thousands.
void SortBucket(std::vector<std::uint64_t>& bucket, std::vector<std::uint64_t>& scratch) {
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

}  // namespace

void MarkTally::Add(std::string_view id) {
    if (id.empty()) ++anonymous_;
    else added_.push_back(IdHash(id));
}

void MarkTally::Merge(MarkTally&& other) {
    for (const std::uint64_t hash : other.added_) buckets_[hash >> kBucketShift].push_back(hash);
    for (std::size_t b = 0; b < kBuckets; ++b) {
        buckets_[b].insert(buckets_[b].end(), other.buckets_[b].begin(), other.buckets_[b].end());
    }
    anonymous_ += other.anonymous_;
    other = MarkTally();
}

void MarkTally::Seal(WorkerPool* pool) {
    for (const std::uint64_t hash : added_) buckets_[hash >> kBucketShift].push_back(hash);
    added_ = {};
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
        const std::size_t b = hash >> kBucketShift;
        if (b != bucket) {
            bucket = b;
            at = buckets_[b].begin();
        }
        at = std::lower_bound(at, buckets_[b].end(), hash);
        const auto end = std::upper_bound(at, buckets_[b].end(), hash);
        readings[place] = static_cast<std::uint32_t>(end - at);
    }
    return readings;
}

}  // namespace screen
