// The plain judgement of one register reading that the screen's judges are
// checked against: engine::Judge on the two names, and on every padded form.
#pragma once

#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/judgement.h"
#include "engine/mark_check.h"
#include "screen/judge/mark_padding.h"
#include "screen/judge/reading_judgement.h"
#include "screen/typed_mark.h"

namespace testing_support {

using ReadingOutcome = std::variant<screen::JudgedPair, engine::MarkRejection, engine::LookupFailure>;

// Judges the typed `reading` against the candidate exactly as the single
// judgement of the two names does, with `lookup` giving the table values:
// the plain way, which the screen's own judges (CandidateJudge, PartJudge)
// must agree with on every reading. With padding, a pair whose lengths
// differ by one or two units is judged with zeros inserted into the shorter
// name at every place that PaddedMarks allows; the lowest T+N wins, the
// first of equals. Gives the judged pair, the rejection, or the first table
// failure.
template <typename Lookup>
ReadingOutcome JudgeReading(const screen::Candidate& candidate, const screen::TypedMark& typedReading,
                            Lookup& lookup) {
    const std::string_view reading = typedReading.mark;
    const auto outcome = [](std::string_view mark1, std::string_view mark2,
                            engine::Judgement&& judgement) -> ReadingOutcome {
        if (judgement.failure) return std::move(*judgement.failure);
        return screen::JudgedPair{std::string(mark1), std::string(mark2), judgement.check.valueN,
                                  judgement.valueT};
    };
    engine::Judgement asTyped = engine::Judge(candidate.Mark(), reading, lookup,
                                              screen::TextOfBoth(candidate.Typed(), typedReading));
    if (asTyped.check.Accepted()) return outcome(candidate.Mark(), reading, std::move(asTyped));
    const engine::MarkRejection rejection = *asTyped.check.rejection;
    if (!candidate.Pads() || rejection != engine::MarkRejection::UnequalLength) return rejection;

    const engine::MarkScript script = asTyped.check.script;
    const int difference =
        engine::MarkLength(candidate.Mark(), script) - engine::MarkLength(reading, script);
    if (difference == 0 || std::abs(difference) > screen::kMostPaddingZeros) return rejection;
    // The shorter name is the one padded.
    const std::vector<std::string> paddedReadings =
        difference > 0 ? screen::PaddedMarks(reading, difference) : std::vector<std::string>{};
    const std::vector<std::string>& variants =
        difference > 0 ? paddedReadings : candidate.Padded(-difference);

    ReadingOutcome best = rejection;
    for (const std::string& padded : variants) {
        const std::string_view mark1 = difference > 0 ? std::string_view(candidate.Mark()) : padded;
        const std::string_view mark2 = difference > 0 ? std::string_view(padded) : reading;
        engine::Judgement judgement = engine::Judge(mark1, mark2, lookup);
        if (!judgement.check.Accepted()) continue;
        ReadingOutcome paddedOutcome = outcome(mark1, mark2, std::move(judgement));
        const auto* pair = std::get_if<screen::JudgedPair>(&paddedOutcome);
        if (!pair) return paddedOutcome;
        const auto* sofar = std::get_if<screen::JudgedPair>(&best);
        if (!sofar || pair->TPlusN() < sofar->TPlusN()) best = std::move(paddedOutcome);
    }
    return best;
}

}  // namespace testing_support
