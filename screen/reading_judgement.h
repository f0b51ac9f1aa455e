// Judging one register reading against the candidate on loaded tables.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/judgement.h"
#include "engine/mark_check.h"
#include "screen/mark_padding.h"
#include "screen/typed_mark.h"

namespace screen {

// One accepted judgement: the two names as judged (normalised, padded where
// padding was needed) and their coefficients.
struct JudgedPair {
    std::string mark1;
    std::string mark2;
    std::int32_t valueN = 0;
    std::int32_t valueT = 0;

    std::int32_t TPlusN() const { return valueT + valueN; }
};

// The name every reading is judged against, prepared once: normalised, and
// with its padded forms made in advance.
class Candidate {
public:
    Candidate(TypedMark typed, bool pad);

    const std::string& Mark() const { return typed_.mark; }
    const TypedMark& Typed() const { return typed_; }
    bool Pads() const { return pad_; }
    // The candidate with one or two padding zeros inserted.
    const std::vector<std::string>& Padded(int zeros) const { return padded_[zeros - 1]; }

private:
    TypedMark typed_;
    bool pad_;
    std::vector<std::string> padded_[2];
};

// Padding mends unequal lengths that differ by at most this many units.
inline constexpr int kMostPaddingZeros = 2;

using ReadingOutcome = std::variant<JudgedPair, engine::MarkRejection, engine::LookupFailure>;

// Judges the typed `reading` against the candidate exactly as the single
// judgement of the two names does, with `lookup` giving the table values. With padding, a pair whose lengths differ by one or two units is
// judged with zeros inserted into the shorter name at every place that
// PaddedMarks allows; the lowest T+N wins, the first of equals. Gives the
// judged pair, the rejection, or the first table failure.
template <typename Lookup>
ReadingOutcome JudgeReading(const Candidate& candidate, const TypedMark& typedReading, Lookup& lookup) {
    const std::string_view reading = typedReading.mark;
    const auto outcome = [](std::string_view mark1, std::string_view mark2,
                            engine::Judgement&& judgement) -> ReadingOutcome {
        if (judgement.failure) return std::move(*judgement.failure);
        return JudgedPair{std::string(mark1), std::string(mark2), judgement.check.valueN,
                          judgement.valueT};
    };
    engine::Judgement asTyped = engine::Judge(candidate.Mark(), reading, lookup,
                                              TextOfBoth(candidate.Typed(), typedReading));
    if (asTyped.check.Accepted()) return outcome(candidate.Mark(), reading, std::move(asTyped));
    const engine::MarkRejection rejection = *asTyped.check.rejection;
    if (!candidate.Pads() || rejection != engine::MarkRejection::UnequalLength) return rejection;

    const engine::MarkScript script = asTyped.check.script;
    const int difference =
        engine::MarkLength(candidate.Mark(), script) - engine::MarkLength(reading, script);
    if (difference == 0 || std::abs(difference) > kMostPaddingZeros) return rejection;
    // The shorter name is the one padded.
    const std::vector<std::string> paddedReadings =
        difference > 0 ? PaddedMarks(reading, difference) : std::vector<std::string>{};
    const std::vector<std::string>& variants =
        difference > 0 ? paddedReadings : candidate.Padded(-difference);

    ReadingOutcome best = rejection;
    for (const std::string& padded : variants) {
        const std::string_view mark1 = difference > 0 ? std::string_view(candidate.Mark()) : padded;
        const std::string_view mark2 = difference > 0 ? std::string_view(padded) : reading;
        engine::Judgement judgement = engine::Judge(mark1, mark2, lookup);
        if (!judgement.check.Accepted()) continue;
        ReadingOutcome paddedOutcome = outcome(mark1, mark2, std::move(judgement));
        const auto* pair = std::get_if<JudgedPair>(&paddedOutcome);
        if (!pair) return paddedOutcome;
        const auto* sofar = std::get_if<JudgedPair>(&best);
        if (!sofar || pair->TPlusN() < sofar->TPlusN()) best = std::move(paddedOutcome);
    }
    return best;
}

}  // namespace screen
