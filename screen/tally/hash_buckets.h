// 64-bit hashes grouped by their top byte, held in memory up to a bound and
// beyond it in a temporary file, so that each group can be read on its own;
// or kept as they came until they need to be grouped.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "screen/tally/spill_file.h"

namespace screen {

class HashBuckets {
public:
    static constexpr std::size_t kBuckets = 256;
    static constexpr int kBucketShift = 56;
    static std::size_t BucketOf(std::uint64_t hash) { return hash >> kBucketShift; }
    // Where each bucket starts among hashes grouped by bucket; the last is
    // the end of all.
    using Starts = std::array<std::size_t, kBuckets + 1>;

    // Holds up to `memoryBytes` of hashes in memory, with the room to group
    // them by bucket (at least one hash); more go to the file a memory's
    // worth at a time. Should the file fail, they all
    // stay in memory from then on, and Failure says why. Ungrouped, they go
    // to the file as they came, until Group.
    enum class Grouping { Grouped, Ungrouped };
    explicit HashBuckets(std::size_t memoryBytes, Grouping grouping = Grouping::Grouped);

    void Add(std::uint64_t hash) {
        memory_.push_back(hash);
        if (memory_.size() >= capacity_ && failure_.empty()) Spill();
    }
    // Takes in every hash of `other`.
    void Append(HashBuckets&& other);
    void AddAll(std::span<const std::uint64_t> hashes);
    // Grouped from here on: what went to the file ungrouped is read back
    // and written over grouped, a memory's worth at a time. Throws
    // SpillReadError when the file cannot be read back.
    void Group();
    // Done adding: the buckets of grouped hashes may be read from here on;
    // of ungrouped ones only the size.
    void Seal();

    std::uint64_t size() const;
    std::uint64_t BucketSize(std::size_t bucket) const;
    // Calls `each` with every hash of one bucket, a block at a time, in no
    // particular order; safe from several threads at once. Throws
    // SpillReadError when the file cannot be read back.
    template <typename Each>
    void ForEachIn(std::size_t bucket, Each&& each) const;
    // The distinct hashes of one bucket, sorted with at most `mostHeld`
    // hashes held at a time (twice that with the room to sort them in).
    std::uint64_t DistinctIn(std::size_t bucket, std::size_t mostHeld) const;

    const std::string& Failure() const { return failure_; }

private:
    // One memory's worth in the file, in bucket order once grouped (until
    // then only the last start, the size, is set). A memory's worth is
    // fewer than 2^32 hashes, so its starts take half the room.
    struct Spilled {
        std::uint64_t offset;
        std::array<std::uint32_t, kBuckets + 1> starts;
    };

    void Spill();
    void RegroupSpilled(std::size_t ungrouped);
    void ReadSpilled(const Spilled& spilled, std::size_t bucket, std::vector<std::uint64_t>& block) const;

    std::size_t capacity_;
    Grouping grouping_;
    std::vector<std::uint64_t> memory_;
    std::vector<std::uint64_t> room_;  // to group memory_ in
    Starts memoryStarts_{};  // once sealed
    std::vector<Spilled> spilled_;
    std::unique_ptr<SpillFile> file_;  // made when first needed
    std::string failure_;
};

template <typename Each>
void HashBuckets::ForEachIn(std::size_t bucket, Each&& each) const {
    std::vector<std::uint64_t> block;
    for (const Spilled& spilled : spilled_) {
        ReadSpilled(spilled, bucket, block);
        each(std::span<const std::uint64_t>(block));
    }
    each(std::span<const std::uint64_t>(memory_).subspan(memoryStarts_[bucket],
                                                         memoryStarts_[bucket + 1] - memoryStarts_[bucket]));
}

}  // namespace screen
