// Judging one register reading against the candidate on loaded tables.
#include "screen/reading_judgement.h"

#include <utility>

namespace screen {

Candidate::Candidate(std::string mark, bool pad) : mark_(std::move(mark)), pad_(pad) {
    if (!pad_) return;
    for (int zeros = 1; zeros <= kMostPaddingZeros; ++zeros) padded_[zeros - 1] = PaddedMarks(mark_, zeros);
}

}  // namespace screen
