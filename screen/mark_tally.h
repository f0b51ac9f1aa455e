// Marks by id: how many marks a register holds and how many readings each
// has, gathered piece by piece and merged.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace screen {

class WorkerPool;

// Readings come in runs of one id, and a run costs one 64-bit hash of its
// id (readings beyond a run's first only a count). Exports are mostly in id
// order: while every run's id comes after the one before (shorter ids
// first, then byte order), every run is a mark of its own and counting them
// is all there is to do. Otherwise the hashes are sorted to find the runs of
// one id; two different ids then share a hash with a chance of about one in
// 10^7 for a register of a million distinct marks (n^2 / 2^65), and would
// count as one mark. Which reading of a mark is listed is decided on the ids
// themselves (RankMarks).
class MarkTally {
public:
    // A reading of the mark with this id; an empty id is a mark of its own.
    void Add(std::string_view id);
    // Takes in the readings of the piece that follows this tally's.
    void Merge(MarkTally&& other);
    // Done adding: counts may be asked for from here on. The sorting, when
    // the ids were not in order, is shared out over `pool` when given.
    void Seal(WorkerPool* pool = nullptr);

    // The readings of each mark that was added, in the order of `ids` (1 for
    // an empty id); all at once, in one walk over the tally.
    std::vector<std::uint32_t> ReadingsOfEach(const std::vector<std::string_view>& ids) const;
    std::uint64_t Marks() const { return distinct_ + anonymous_; }

private:
    // Hashes go to one of these by their top byte, so that each can be
    // sorted on its own.
    static constexpr std::size_t kBuckets = 256;
    using Extra = std::pair<std::uint64_t, std::uint64_t>;  // a run's hash, its readings beyond the first

    void CloseRun();
    void SortBuckets(WorkerPool* pool);

    std::vector<std::vector<std::uint64_t>> runs_;  // each run's hash, a vector a piece
    std::vector<Extra> extras_;        // the runs of more than one reading
    // The ids that went on from one piece into the next: a run each side.
    std::vector<std::uint64_t> joins_;
    std::string first_;  // the first run's id
    std::string last_;   // the open run's id
    std::uint64_t lastHash_ = 0;
    std::uint64_t lastExtra_ = 0;
    bool any_ = false;      // a run is open
    bool ordered_ = true;   // every run's id came after the one before
    bool sorted_ = false;   // sealed with the hashes sorted into buckets
    // None until the hashes are sorted: a piece's tally, made for every
    // piece and candidate, then costs nothing for them.
    std::vector<std::vector<std::uint64_t>> buckets_;
    std::uint64_t anonymous_ = 0;
    std::uint64_t distinct_ = 0;
};

}  // namespace screen
