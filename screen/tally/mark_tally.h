// Marks by id: how many marks a register holds and how many readings each
// has, gathered piece by piece and merged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "screen/tally/hash_buckets.h"
#include "screen/tally/id_stretches.h"
#include "screen/screen_sizes.h"

namespace screen {

class WorkerPool;

// Readings come in runs of one id, and a run costs one 64-bit hash of its
// id (readings beyond a run's first one too, but no sorting). Exports are
// mostly in id order: while every run's id comes after the one before
// (shorter ids first, then byte order), every run is a mark of its own and
// counting them is all there is to do; nothing is hashed then but the
// readings beyond a run's first. Otherwise the hashes are sorted to
// find the runs of one id; two different ids then share a hash with a
// chance of about one in 10^7 for a register of a million distinct marks
// (n^2 / 2^65), and would count as one mark. Which reading of a mark is
// listed is decided on the ids themselves (RankMarks).
//
// The hashes are held in memory up to a bound and beyond it in a temporary
// file, grouped by their top byte, so that sealing sorts one group at a time
// within the bound and the counts of listed ids read only their groups.
// While in order, the runs' ids are held as stretches of consecutive
// numbers (IdStretches), which take next to nothing for a numbered export;
// should the order break, or the stretches outgrow half the bound, they are
// spelt out into hashes then.
class MarkTally {
public:
    // Holds about `memoryBytes` in memory, and sorts within as much.
    explicit MarkTally(std::size_t memoryBytes = kMarkTallyMemory);

    // Ids that lie inside `piece` stay readable until this tally is merged,
    // so they are not copied.
    void ReadsFrom(std::string_view piece) { piece_ = piece; }
    // A reading of the mark with this id; an empty id is a mark of its own.
    // In a numbered export in order a reading is mostly a run on the last
    // stretch, taken here without a call.
    void Add(std::string_view id) {
        if (inOrder_.Follows(id)) {
            lastHashed_ = false;
            return;
        }
        AddUnfollowed(id);
    }
    // Takes in the readings of the piece that follows this tally's.
    void Merge(MarkTally&& other);
    // Done adding: counts may be asked for from here on. The sorting, when
    // the ids were not in order, is shared out over `pool` when given.
    void Seal(WorkerPool* pool = nullptr);

    // The readings of each mark that was added, in the order of `ids` (1 for
    // an empty id); all at once, reading only the groups of hashes they need.
    // Throws SpillReadError when the temporary file cannot be read back.
    std::vector<std::uint32_t> ReadingsOfEach(const std::vector<std::string_view>& ids) const;
    std::uint64_t Marks() const { return distinct_ + anonymous_; }
    // Whether no mark was read more than once: ReadingsOfEach then gives 1
    // for every id that was added, and need not be asked.
    bool EveryMarkReadOnce() const;
    // Why the temporary file could not be used, when it could not: the
    // hashes were then held in memory, the counts are the same.
    const std::string& SpillFailure() const;

private:
    // The open run's id: the last stretch's while its ids are stretched
    // (every run but the first is on them then), else as kept.
    std::string_view Last() const {
        if (stretching_) return inOrder_.empty() ? std::string_view(first_) : inOrder_.Last();
        return lastCopied_ ? std::string_view(lastCopy_) : lastView_;
    }
    // Hashed only when needed: while in order, for readings beyond a run's
    // first.
    std::uint64_t LastHash();
    void AddUnfollowed(std::string_view id);
    void KeepLast(std::string_view id, bool lasting);
    void Unordered();
    // A run after the first: a stretch while they are kept, else its hash.
    void AddRun(std::string_view id);
    // The stretches' ids into the runs' hashes, and no stretches from here on.
    void SpellOut();
    void SortAndCount(WorkerPool* pool);

    std::size_t memoryBytes_;
    HashBuckets runs_;    // each run's hash, but those of inOrder_
    IdStretches inOrder_;  // the runs' ids, while in order
    bool stretching_ = true;  // only while in order
    HashBuckets extras_;  // a run's hash again for each reading beyond its first
    std::string_view piece_;
    // The first run's id, kept out of runs_ while in order: merged after
    // another piece, the run may go on that piece's last.
    std::string first_;
    bool firstAside_ = false;
    // Once not stretched, the open run's id: a view into the piece while it
    // is read, a copy once merged.
    std::string_view lastView_;
    std::string lastCopy_;
    bool lastCopied_ = false;
    std::uint64_t lastHash_ = 0;
    bool lastHashed_ = false;  // lastHash_ is the open run's
    bool any_ = false;         // a run is open
    bool ordered_ = true;      // every run's id came after the one before
    std::uint64_t anonymous_ = 0;
    std::uint64_t distinct_ = 0;
};

}  // namespace screen
