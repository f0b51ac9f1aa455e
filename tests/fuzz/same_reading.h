// SameReading: two kept readings alike in every part that is printed.
#pragma once

#include "screen/tally/kept_readings.h"
#include "screen/judge/reading_judgement.h"

namespace fuzzing {

inline bool SameJudgement(const screen::JudgedPair& a, const screen::JudgedPair& b) {
    return a.mark1 == b.mark1 && a.mark2 == b.mark2 && a.valueN == b.valueN && a.valueT == b.valueT;
}

inline bool SameReading(const screen::ScreenedReading& a, const screen::ScreenedReading& b) {
    return a.line == b.line && a.id == b.id && a.reading == b.reading && a.similar == b.similar &&
           SameJudgement(a.judged, b.judged) && a.part == b.part;
}

}  // namespace fuzzing
