// Hashes grouped by their top byte, in memory and in a temporary file.
#include "screen/hash_buckets.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace screen {
namespace {

// Where each bucket starts once `hashes` are grouped by bucket.
HashBuckets::Starts StartsOf(std::span<const std::uint64_t> hashes) {
    HashBuckets::Starts starts{};
    for (const std::uint64_t hash : hashes) ++starts[HashBuckets::BucketOf(hash) + 1];
    for (std::size_t b = 1; b < starts.size(); ++b) starts[b] += starts[b - 1];
    return starts;
}

// Groups `hashes` by bucket into `grouped`: one pass that reads them in
// order, where grouping them in place would swap them about at random.
HashBuckets::Starts Group(std::span<const std::uint64_t> hashes, std::vector<std::uint64_t>& grouped) {
    const HashBuckets::Starts starts = StartsOf(hashes);
    HashBuckets::Starts at = starts;
    grouped.resize(hashes.size());
    for (const std::uint64_t hash : hashes) grouped[at[HashBuckets::BucketOf(hash)]++] = hash;
    return starts;
}

constexpr int kSecondShift = HashBuckets::kBucketShift - 8;
std::size_t SecondByte(std::uint64_t hash) { return (hash >> kSecondShift) & 0xFF; }

// Sorts hashes of one bucket: by their second byte first, with `scratch` as
// room, then each run of one second byte on its own; a bucket's runs are a
// few hundred hashes where a whole bucket is tens of thousands. A small
// bucket is sorted at once: the 256 runs would cost more than it.
void SortBucket(std::vector<std::uint64_t>& bucket, std::vector<std::uint64_t>& scratch) {
    constexpr std::size_t kSortedAtOnce = 1024;
    if (bucket.size() <= kSortedAtOnce) {
        std::sort(bucket.begin(), bucket.end());
        return;
    }
    std::array<std::size_t, 257> starts{};
    for (const std::uint64_t hash : bucket) ++starts[SecondByte(hash) + 1];
    for (std::size_t k = 1; k < starts.size(); ++k) starts[k] += starts[k - 1];
    scratch.resize(bucket.size());
    std::array<std::size_t, 257> at = starts;
    for (const std::uint64_t hash : bucket) scratch[at[SecondByte(hash)]++] = hash;
    for (std::size_t k = 0; k + 1 < starts.size(); ++k) {
        std::sort(scratch.begin() + static_cast<std::ptrdiff_t>(starts[k]),
                  scratch.begin() + static_cast<std::ptrdiff_t>(starts[k + 1]));
    }
    bucket.swap(scratch);
}

std::uint64_t DistinctSorted(const std::vector<std::uint64_t>& sorted) {
    std::uint64_t distinct = 0;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        if (i == 0 || sorted[i] != sorted[i - 1]) ++distinct;
    }
    return distinct;
}

// A range of second bytes, [first, end), whose hashes are sorted together.
struct SecondBytes {
    std::size_t first;
    std::size_t end;
    std::uint64_t hashes;
};

}  // namespace

// The hashes and, once they go to the file, the room to group them in.
HashBuckets::HashBuckets(std::size_t memoryBytes)
    : capacity_(std::clamp<std::size_t>(memoryBytes / (2 * sizeof(std::uint64_t)), 1,
                                        std::numeric_limits<std::uint32_t>::max())) {}

void HashBuckets::Spill() {
    if (!file_) file_ = SpillFile::Open(failure_);
    if (!file_) return;
    const Starts starts = Group(memory_, grouped_);
    std::uint64_t offset = 0;
    if (!file_->Append(grouped_.data(), grouped_.size() * sizeof(std::uint64_t), offset, failure_)) {
        grouped_ = {};
        return;
    }
    Spilled& spilled = spilled_.emplace_back();
    spilled.offset = offset;
    std::copy(starts.begin(), starts.end(), spilled.starts.begin());
    memory_.clear();
}

void HashBuckets::Append(HashBuckets&& other) {
    std::vector<std::uint64_t> block;
    for (const Spilled& spilled : other.spilled_) {
        block.resize(spilled.starts.back());
        other.file_->ReadAt(spilled.offset, block.data(), block.size() * sizeof(std::uint64_t));
        AddAll(block);
    }
    AddAll(other.memory_);
    if (failure_.empty()) failure_ = std::move(other.failure_);
    other = HashBuckets(other.capacity_ * 2 * sizeof(std::uint64_t));
}

void HashBuckets::AddAll(std::span<const std::uint64_t> hashes) {
    while (!hashes.empty()) {
        const std::size_t room = failure_.empty() ? capacity_ - memory_.size() : hashes.size();
        const std::size_t taken = std::min(room, hashes.size());
        memory_.insert(memory_.end(), hashes.begin(), hashes.begin() + static_cast<std::ptrdiff_t>(taken));
        hashes = hashes.subspan(taken);
        if (memory_.size() >= capacity_ && failure_.empty()) Spill();
    }
}

// The last hashes are grouped once more, and kept in memory.
void HashBuckets::Seal() {
    memoryStarts_ = Group(memory_, grouped_);
    memory_.swap(grouped_);
    grouped_ = {};
}

std::uint64_t HashBuckets::size() const {
    std::uint64_t size = memory_.size();
    for (const Spilled& spilled : spilled_) size += spilled.starts.back();
    return size;
}

std::uint64_t HashBuckets::BucketSize(std::size_t bucket) const {
    std::uint64_t size = memoryStarts_[bucket + 1] - memoryStarts_[bucket];
    for (const Spilled& spilled : spilled_) size += spilled.starts[bucket + 1] - spilled.starts[bucket];
    return size;
}

void HashBuckets::ReadSpilled(const Spilled& spilled, std::size_t bucket, std::vector<std::uint64_t>& block) const {
    block.resize(spilled.starts[bucket + 1] - spilled.starts[bucket]);
    file_->ReadAt(spilled.offset + spilled.starts[bucket] * sizeof(std::uint64_t), block.data(),
                  block.size() * sizeof(std::uint64_t));
}

// A bucket larger than `mostHeld` is sorted in parts, a range of second
// bytes at a time, each part gathered by reading the bucket once more: the
// bucket grows with the register, the memory must not.
std::uint64_t HashBuckets::DistinctIn(std::size_t bucket, std::size_t mostHeld) const {
    std::vector<SecondBytes> parts{{0, 256, BucketSize(bucket)}};
    if (BucketSize(bucket) > mostHeld) {
        std::array<std::uint64_t, 256> counts{};
        ForEachIn(bucket, [&](std::span<const std::uint64_t> block) {
            for (const std::uint64_t hash : block) ++counts[SecondByte(hash)];
        });
        parts.clear();
        for (std::size_t second = 0; second < counts.size(); ++second) {
            if (parts.empty() || parts.back().hashes + counts[second] > mostHeld) {
                parts.push_back({second, second, 0});
            }
            parts.back().hashes += counts[second];
            parts.back().end = second + 1;
        }
    }
    std::uint64_t distinct = 0;
    std::vector<std::uint64_t> part;
    std::vector<std::uint64_t> scratch;
    for (const SecondBytes& bytes : parts) {
        part.clear();
        part.reserve(bytes.hashes);
        ForEachIn(bucket, [&](std::span<const std::uint64_t> block) {
            for (const std::uint64_t hash : block) {
                const std::size_t second = SecondByte(hash);
                if (second >= bytes.first && second < bytes.end) part.push_back(hash);
            }
        });
        SortBucket(part, scratch);
        distinct += DistinctSorted(part);
    }
    return distinct;
}

}  // namespace screen
