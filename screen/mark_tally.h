// Marks by id: how many marks a register holds and how many readings each
// has, gathered piece by piece and merged.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace screen {

class WorkerPool;

// Ids are told apart by a 64-bit hash, which keeps the tally to 8 bytes a
// reading: two different ids share a hash with a chance of about one in
// 10^7 for a register of a million distinct marks (n^2 / 2^65), and would
// then count as one mark. Which reading of a mark is listed is decided on
// the ids themselves (RankMarks).
class MarkTally {
public:
    // A reading of the mark with this id; an empty id is a mark of its own.
    void Add(std::string_view id);
    // Takes in the readings of a piece's tally.
    void Merge(MarkTally&& other);
    // Done adding: counts may be asked for from here on. The sorting is
    // shared out over `pool` when given.
    void Seal(WorkerPool* pool = nullptr);

    // The readings of each mark that was added, in the order of `ids` (1 for
    // an empty id); all at once, in one walk over the tally.
    std::vector<std::uint32_t> ReadingsOfEach(const std::vector<std::string_view>& ids) const;
    std::uint64_t Marks() const { return distinct_ + anonymous_; }

private:
    // Hashes go to one of these by their top byte, so that each can be
    // sorted on its own.
    static constexpr std::size_t kBuckets = 256;

    std::vector<std::uint64_t> added_;  // a piece's hashes, as they came
    std::array<std::vector<std::uint64_t>, kBuckets> buckets_;
    std::uint64_t anonymous_ = 0;
    std::uint64_t distinct_ = 0;
};

}  // namespace screen
