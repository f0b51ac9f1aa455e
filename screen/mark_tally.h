// Marks by id: how many marks a register holds and how many readings each
// has, gathered piece by piece and merged.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace screen {

// Ids are told apart by a 64-bit hash, which keeps a tally of a million
// marks to 8 MB and one sort: two different ids share a hash with a chance
// of about one in 10^7 for a register of a million distinct marks (n^2 /
// 2^65), and would then count as one mark. Which reading of a mark is
// listed is decided on the ids themselves (RankMarks).
class MarkTally {
public:
    // A reading of the mark with this id; an empty id is a mark of its own.
    void Add(std::string_view id);
    void Merge(MarkTally&& other);
    // Done adding: counts may be asked for from here on.
    void Seal();

    // The readings of a mark that was added (1 for an empty id).
    std::uint32_t ReadingsOf(std::string_view id) const;
    std::uint64_t Marks() const { return distinct_ + anonymous_; }

private:
    std::vector<std::uint64_t> hashes_;
    std::uint64_t anonymous_ = 0;
    std::uint64_t distinct_ = 0;
};

}  // namespace screen
