// Judging one register reading against the candidate on loaded tables.
#include "screen/judge/reading_judgement.h"

#include <utility>

namespace screen {

Candidate::Candidate(TypedMark typed, bool pad) : typed_(std::move(typed)), pad_(pad) {
    if (!pad_) return;
    for (int zeros = 1; zeros <= kMostPaddingZeros; ++zeros) padded_[zeros - 1] = PaddedMarks(typed_.mark, zeros);
}

}  // namespace screen
