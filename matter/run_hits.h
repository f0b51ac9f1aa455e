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
                        const std::vector<MatterCandidate>& candidates);

// The readings each candidate of `results` left unjudged, as far as the
// screen kept them (ScreenSettings::recordSkips): the first kUnjudgedListed
// of each, the rest counted; none when there are no results.
UnjudgedReadings UnjudgedOf(const screen::RegisterResults* results, const std::vector<MatterCandidate>& candidates);

// The settings a screen for a matter needs beside the user's: the readings
// left unjudged kept, as many as the matter lists, unless all are kept.
void KeepUnjudged(screen::ScreenSettings& settings);

// The run of `results` on the register `identity`, dated now.
MatterRun RunOf(const screen::RegisterResults* results, const RegisterIdentity& identity, std::size_t hits);

}  // namespace matter
