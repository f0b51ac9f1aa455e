// The candidates as given, each with its refusal or its result.
#pragma once

#include <cstddef>
#include <vector>

#include "screen/candidate_check.h"
#include "screen/register_screen.h"

namespace screen {

// Calls screened(candidate, result) for each candidate screened, in order,
// and refused(candidate) for each refused one. `results` holds one entry for
// each candidate that was not refused, in order.
template <typename Screened, typename Refused>
void ForEachCandidate(const std::vector<CandidateLine>& candidates, const RegisterResults& results,
                      Screened&& screened, Refused&& refused) {
    std::size_t next = 0;
    for (const CandidateLine& candidate : candidates) {
        if (candidate.refusal) refused(candidate);
        else screened(candidate, results.candidates[next++]);
    }
}

}  // namespace screen
