// A finished screen as a matter's run: its hits, counts and date.
#pragma once

#include <string>
#include <vector>

#include "matter/matter_records.h"
#include "screen/screen_job.h"

namespace matter {

// The listed marks of every candidate of `results` (screened for
// `candidates`, in order; `listed` as ScreenOutcome holds them) as hits,
// each candidate's in rank order; none when there are no results (a screen
// that judged no line).
std::vector<Hit> HitsOf(const screen::RegisterResults* results, const std::vector<std::vector<screen::ListedMark>>& listed,
                        const std::vector<std::string>& candidates);

// The run of `results` on the register `identity`, dated now.
MatterRun RunOf(const screen::RegisterResults* results, const RegisterIdentity& identity, std::size_t hits);

}  // namespace matter
