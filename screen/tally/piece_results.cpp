// What one piece of a register gives: a few counters for every candidate,
// and what the few lines that leave something behind leave.
#include "screen/tally/piece_results.h"

namespace screen {

PieceResults::PieceResults(std::size_t candidates, std::string_view piece, std::size_t markMemory)
    : piece_(piece), markMemory_(markMemory), counts_(candidates + 2 * kMarginCounts), findings_(candidates) {}

void PieceResults::CountRefusal(std::size_t candidate, SkipReason reason) {
    if (reason == SkipReason::UnequalLength) ++Counts(candidate).unequalLength;
    else ++Findings(candidate).skipped[static_cast<std::size_t>(reason)];
}

ScreenResult& PieceResults::Findings(std::size_t candidate) {
    std::unique_ptr<ScreenResult>& found = findings_[candidate];
    if (!found) {
        found = std::make_unique<ScreenResult>();
        found->similarMarks = MarkTally(markMemory_);
        found->similarMarks.ReadsFrom(piece_);
    }
    return *found;
}

}  // namespace screen
