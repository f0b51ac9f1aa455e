// Hashes grouped by their top byte, or as they came, in memory and in a
// temporary file.
#include "screen/tally/hash_buckets.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace screen {
namespace {

// Groups `hashes` by the byte `key` gives into `grouped`, and gives where
// each group starts: one pass that reads them in order, where grouping them
// in place would swap them about at random.
template <typename Key>
HashBuckets::Starts GroupBy(std::span<const std::uint64_t> hashes, std::vector<std::uint64_t>& grouped, Key key) {
    HashBuckets::Starts starts{};
    for (const std::uint64_t hash : hashes) ++starts[key(hash) + 1];
    for (std::size_t b = 1; b < starts.size(); ++b) starts[b] += starts[b - 1];
    HashBuckets::Starts at = starts;
    grouped.resize(hashes.size());
    for (const std::uint64_t hash : hashes) grouped[at[key(hash)]++] = hash;
    return starts;
}

HashBuckets::Starts GroupInto(std::span<const std::uint64_t> hashes, std::vector<std::uint64_t>& grouped) {
    return GroupBy(hashes, grouped, HashBuckets::BucketOf);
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
    const HashBuckets::Starts starts = GroupBy(bucket, scratch, SecondByte);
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
HashBuckets::HashBuckets(std::size_t memoryBytes, Grouping grouping)
    : capacity_(std::clamp<std::size_t>(memoryBytes / (2 * sizeof(std::uint64_t)), 1,
                                        std::numeric_limits<std::uint32_t>::max())),
      grouping_(grouping) {}

// Ungrouped hashes need neither the pass nor the room to group them in.
void HashBuckets::Spill() {
    if (!file_) file_ = SpillFile::Open(failure_);
    if (!file_) return;
    Spilled spilled{};
    spilled.starts.back() = static_cast<std::uint32_t>(memory_.size());
    const bool grouped = grouping_ == Grouping::Grouped;
    if (grouped) {
        const Starts starts = GroupInto(memory_, room_);
        std::copy(starts.begin(), starts.end(), spilled.starts.begin());
    }
    const std::vector<std::uint64_t>& written = grouped ? room_ : memory_;
    if (!file_->Append(written.data(), written.size() * sizeof(std::uint64_t), spilled.offset, failure_)) {
        room_ = {};
        return;
    }
    spilled_.push_back(spilled);
    memory_.clear();
}

void HashBuckets::Group() {
    if (grouping_ == Grouping::Grouped) return;
    grouping_ = Grouping::Grouped;
    const std::size_t ungrouped = spilled_.size();
    if (ungrouped == 0) return;
    // The hashes in memory go first, so that memory is the room to read
    // each memory's worth back in.
    if (!memory_.empty() && failure_.empty()) Spill();
    RegroupSpilled(ungrouped);
}

// Each memory's worth is grouped in the place it was written, the first
// `ungrouped` of those spilled. Once the file fails, the rest are held in
// memory (as they are, grouped when sealed).
void HashBuckets::RegroupSpilled(std::size_t ungrouped) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < ungrouped; ++i) {
        const Spilled& spilled = spilled_[i];
        const std::size_t held = memory_.size();
        const std::size_t bytes = spilled.starts.back() * sizeof(std::uint64_t);
        memory_.resize(held + spilled.starts.back());
        file_->ReadAt(spilled.offset, memory_.data() + held, bytes);
        if (!failure_.empty()) continue;
        const Starts starts = GroupInto(memory_, room_);
        if (!file_->Overwrite(spilled.offset, room_.data(), bytes, failure_)) continue;
        Spilled& regrouped = spilled_[kept++];
        regrouped.offset = spilled.offset;
        std::copy(starts.begin(), starts.end(), regrouped.starts.begin());
        memory_.clear();
    }
    spilled_.erase(spilled_.begin() + static_cast<std::ptrdiff_t>(kept),
                   spilled_.begin() + static_cast<std::ptrdiff_t>(ungrouped));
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
    if (grouping_ == Grouping::Grouped) {
        memoryStarts_ = GroupInto(memory_, room_);
        memory_.swap(room_);
    }
    room_ = {};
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
