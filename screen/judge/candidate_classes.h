// Which classes of readings each candidate of a screen judges, and why it
// refuses the others.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "screen/judge/reading_class.h"
#include "screen/judge/reading_judgement.h"
#include "screen/register_screen.h"

namespace screen {

// Made once for a screen's candidates. Candidates that answer every class
// alike share one row of answers, so that the refusals of a whole screen's
// readings cost each candidate a few additions (AddRefusals), not one a
// reading.
class CandidateClasses {
public:
    explicit CandidateClasses(const std::vector<const Candidate*>& candidates);

    // The candidates that judge readings of the class, in candidate order.
    std::span<const std::uint32_t> Judging(ReadingClass readingClass) const {
        return {judging_.data() + judgingStart_[readingClass], judgingStart_[readingClass + 1u] -
                                                                    judgingStart_[readingClass]};
    }
    // Why the candidate refuses readings of the class; none when it judges them.
    std::optional<SkipReason> RefusalOf(std::size_t candidate, ReadingClass readingClass) const;

    // Counts, for every candidate, the readings of `counts` that it refuses,
    // each under its reason.
    void AddRefusals(const ClassCounts& counts, std::vector<ScreenResult>& results) const;

private:
    // For every class its refusal as a SkipReason, or kJudges.
    using Answers = std::array<std::uint8_t, kReadingClassCount>;

    static Answers AnswersOf(const Candidate& candidate);

    std::vector<Answers> rows_;
    std::vector<std::uint32_t> rowOf_;  // for every candidate
    std::vector<std::uint32_t> judging_;
    std::array<std::size_t, kReadingClassCount + 1> judgingStart_{};
};

}  // namespace screen
