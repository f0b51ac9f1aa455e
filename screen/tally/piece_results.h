// What one piece of a register gives: a few counters for every candidate,
// and what the few lines that leave something behind leave.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "screen/judge/reading_class.h"
#include "screen/register_screen.h"
#include "screen/skip_reason.h"

namespace screen {

// Apart by this much, what two workers write never shares a cache line, nor
// the neighbouring line that the processor fetches along with it.
inline constexpr std::size_t kApartBytes = 128;

// A candidate's counts of the readings it judged over one piece. Those it
// refuses by their class alone are counted once for all candidates
// (PieceResults::classes).
struct PieceCounts {
    std::uint64_t judged = 0;
    std::uint64_t similar = 0;
    // Of its script and a length padding reaches, yet of too many bytes to
    // take the zeros.
    std::uint64_t unequalLength = 0;
};

// One piece's results, filled by the one worker that judges it. What is
// the same for every candidate is counted once; a candidate's readings
// kept, its similar marks, skipped lines and failure are made only when a
// line of the piece leaves one, so that a piece costs little per candidate
// beside its counters. Line numbers are counted within the piece.
class PieceResults {
public:
    PieceResults(std::size_t candidates, std::string_view piece, std::size_t markMemory);

    std::size_t Candidates() const { return findings_.size(); }
    PieceCounts& Counts(std::size_t candidate) { return counts_[kMarginCounts + candidate]; }
    const PieceCounts& Counts(std::size_t candidate) const { return counts_[kMarginCounts + candidate]; }
    // Counts a reading that the candidate refused on its own account: of the
    // length, or (on the line that stops a screen, where every refusal is
    // counted on its own) any other, with its findings.
    void CountRefusal(std::size_t candidate, SkipReason reason);
    // Where the candidate's readings, marks, skipped lines and failure go;
    // made the first time it is asked for.
    ScreenResult& Findings(std::size_t candidate);
    // The candidate's findings, when a line left any.
    ScreenResult* FoundFor(std::size_t candidate) const { return findings_[candidate].get(); }

    std::uint64_t readingsRead = 0;  // lines that are not empty
    std::uint64_t otherGoods = 0;
    std::uint64_t malformedGroupCodes = 0;
    // The lines that every candidate took in, by class: those that stop the
    // screen midway are counted candidate by candidate instead.
    ClassCounts classes{};

private:
    // The counters lie between margins, so that nothing another worker
    // writes shares their first or last cache lines.
    static constexpr std::size_t kMarginCounts = (kApartBytes + sizeof(PieceCounts) - 1) / sizeof(PieceCounts);

    std::string_view piece_;
    std::size_t markMemory_;
    std::vector<PieceCounts> counts_;
    std::vector<std::unique_ptr<ScreenResult>> findings_;
};

}  // namespace screen
