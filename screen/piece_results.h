// What one piece of a register gives: a few counters for every candidate,
// and what the few lines that leave something behind leave.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "screen/register_screen.h"
#include "screen/skip_reason.h"

namespace screen {

// Apart by this much, what two workers write never shares a cache line, nor
// the neighbouring line that the processor fetches along with it.
inline constexpr std::size_t kApartBytes = 128;

// A candidate's counts over one piece.
struct alignas(kApartBytes) PieceCounts {
    std::uint64_t judged = 0;
    std::uint64_t similar = 0;
    SkipCounts skipped{};
};

// One piece's results, filled by the one worker that judges it. What is
// the same for every candidate is counted once; a candidate's readings
// kept, its similar marks, skipped lines and failure are made only when a
// line of the piece leaves one, so that a piece costs little per candidate
// beside its counters. Line numbers are counted within the piece.
class PieceResults {
public:
    PieceResults(std::size_t candidates, std::string_view piece, std::size_t markMemory);

    std::size_t Candidates() const { return counts_.size(); }
    PieceCounts& Counts(std::size_t candidate) { return counts_[candidate]; }
    const PieceCounts& Counts(std::size_t candidate) const { return counts_[candidate]; }
    // Where the candidate's readings, marks, skipped lines and failure go;
    // made the first time it is asked for.
    ScreenResult& Findings(std::size_t candidate);
    // The candidate's findings, when a line left any.
    ScreenResult* FoundFor(std::size_t candidate) const { return findings_[candidate].get(); }

    std::uint64_t readingsRead = 0;  // lines that are not empty
    std::uint64_t otherGoods = 0;
    std::uint64_t malformedGroupCodes = 0;

private:
    std::string_view piece_;
    std::size_t markMemory_;
    std::vector<PieceCounts> counts_;
    std::vector<std::unique_ptr<ScreenResult>> findings_;
};

}  // namespace screen
