// The judgement of readings against one fixed candidate, with the table
// values of its units kept as dense rows.
#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/mark_check.h"
#include "engine/swap_rule.h"
#include "engine/t_coefficient.h"
#include "screen/judge/reading_judgement.h"
#include "screen/judge/reading_preparation.h"
#include "screen/judge/unit_rows.h"
#include "screen/judge/unit_walk.h"

namespace screen {

// What a reading gave against the candidate; the names as judged are made
// only on request (JudgedNames), since most are never shown.
struct CandidateOutcome {
    enum class Kind : std::uint8_t { Judged, Rejected, Failed };
    Kind kind = Kind::Rejected;
    engine::MarkRejection rejection = engine::MarkRejection::Missing;
    std::int32_t valueN = 0;
    std::int32_t valueT = 0;
    // Judged: the zeros inserted into the reading (at these byte offsets) or
    // the candidate's padded form used (index into Candidate::Padded).
    std::uint8_t readingZeros = 0;
    std::array<std::uint8_t, 2> gaps{};
    std::uint8_t candidateZeros = 0;
    std::uint8_t candidateVariant = 0;
    // Failed: the pair whose lookup failed first.
    std::uint8_t failedRow = 0;
    UnitId failedUnit = 0;

    std::int32_t TPlusN() const { return valueT + valueN; }
};

// Gives for every typed reading exactly what engine::Judge gives the two
// names (and each padded form) with a lookup of the same tables: the same
// rejection, N, T, names as judged and first table failure. Each table value is looked up once, on first need,
// and kept in a row per unit of the candidate (UnitRows, which candidates of
// one screen share), so a reading (and each of its padded forms) costs a few
// array reads. Safe to share between threads: the rows are filled with
// relaxed atomic stores of values every thread would compute alike. Making
// one costs only the candidate's own checks.
class CandidateJudge {
public:
    using Lookup = UnitRows::Lookup;

    // With rows of table values of its own, or shared with the other judges
    // of a screen, which must outlive it.
    CandidateJudge(const Candidate& candidate, Lookup lookup);
    CandidateJudge(const Candidate& candidate, UnitRows& rows);

    // `text` says whether the reading holds stand-ins; only the first
    // eleven bytes of a longer reading are needed.
    CandidateOutcome Judge(std::string_view reading, engine::MarkText text = engine::MarkText::Whole) const;
    // The same for a reading of at most ten bytes whose units are cut
    // already, as WalkFromEnd cuts them: a run of a longer name.
    CandidateOutcome JudgeCut(std::string_view reading, const UnitWalk& walk, engine::MarkText text) const;
    // The same for a run that NoRunSimilarAt found cannot be similar: judged,
    // it is judged not similar without its sums (T+N at the threshold).
    // `units` its sound units, as the engine counts them.
    CandidateOutcome JudgeFar(std::string_view reading, std::int32_t units, engine::MarkText text) const;
    // True when no run of a longer name that ends where `units` begin (the
    // name's units from there towards its head, `count` of them) can be
    // similar in any form, and judging one meets no entry not yet known or
    // whose lookup fails: every entry its forms may meet is known, the swap
    // rule can apply to none (some unit of the candidate has none like it
    // near its place), and the least each unit of the candidate takes beside
    // the units near its place, a zero or the stand-in, summed with the
    // lowest N of the forms, is not similar.
    // With `anywhere`, the same for every run of a name of these units.
    bool NoRunSimilarAt(const UnitId* units, int count, bool anywhere = false) const;
    // The same for a prepared reading of a class the candidate judges
    // (CandidateClasses), walked from its end once for all the candidates
    // that judge it: only the judgement proper is left to each.
    [[gnu::always_inline]] CandidateOutcome JudgeOfClass(const PreparedReading& reading, const UnitWalk& walk) const;

    // The two names as judged, for a judged outcome of `reading`.
    std::pair<std::string, std::string> JudgedNames(const CandidateOutcome& outcome,
                                                    std::string_view reading) const;
    // The table's message for a failed outcome.
    std::string FailureMessage(const CandidateOutcome& outcome) const;

private:
    // The walk of a name made from the candidate, with the row of each unit.
    struct FirstWalk {
        UnitWalk walk;
        std::array<std::uint8_t, engine::kMaxMarkBytes> rows{};
        std::int32_t valueN = 0;
        bool holdsZero = false;  // a padding zero among the units
        // A padded candidate's form: the candidate's units (from the end)
        // before each zero padding inserted.
        std::array<std::uint8_t, kMostPaddingZeros> zerosAfter{};
    };
    enum class PairResult { Summed, Swapped, Failed };

    // Row entries not yet looked up, and those whose lookup fails; every
    // real value fits in 8 bits. An entry holds its value with the sign bit
    // flipped, so that one not looked up is zero and the rows need no
    // filling: most of their entries are never read.
    static constexpr std::int16_t kLookupFails = INT16_MIN + 1;
    static constexpr std::int16_t kStoredBits = INT16_MIN;
    static constexpr std::int16_t kStoredNotLookedUp = 0;
    static constexpr std::int16_t Stored(std::int16_t value) {
        return static_cast<std::int16_t>(value ^ kStoredBits);
    }

    // The refusal of the checks before the lengths, if any.
    std::optional<CandidateOutcome> RefusalBeforeLength(std::string_view reading, engine::MarkText text) const;
    // A reading's length in the candidate's script, of its `units` sound
    // units for kana.
    std::int32_t LengthOf(std::string_view reading, std::int32_t units) const;
    // The candidate's length less a reading's, into `difference`; false
    // when padding cannot mend it.
    bool MendableDifference(std::int32_t length, std::int32_t& difference) const;
    // Judge, with the reading's units cut already when `walk` is given.
    CandidateOutcome JudgeCutOrNot(std::string_view reading, const UnitWalk* walk, engine::MarkText text) const;
    // The least of `least` and the stored values of the entries of `row`
    // beside `units` from `from` to before `to`.
    static std::int16_t LeastOf(std::int16_t* row, const UnitId* units, int from, int to, std::int16_t least);
    // The same for a length that is the candidate's, or that padding mends.
    CandidateOutcome JudgeWalked(std::string_view reading, std::int32_t difference, const UnitWalk& walk) const;
    CandidateJudge(const Candidate& candidate, std::unique_ptr<UnitRows> ownRows, UnitRows* sharedRows);
    FirstWalk MakeFirstWalk(std::string_view mark);
    std::uint8_t RowOf(std::string_view unit);
    std::atomic_ref<std::int16_t> Entry(std::uint8_t row, UnitId second) const;
    std::int16_t Value(std::uint8_t row, UnitId second) const;
    // The first look at an entry, out of the way of the reads that follow.
    [[gnu::noinline]] std::int16_t LookUp(std::uint8_t row, UnitId second) const;
    // T of the pairs of `first` and `second` by the swap rule or the sum,
    // or the first pair whose lookup fails, noted in `failure`.
    PairResult SumPairs(const FirstWalk& first, const UnitId* second, int secondCount, std::int32_t& valueT,
                        CandidateOutcome& failure, bool swapPossible = true) const;
    // T of the candidate beside a reading of its length, by the swap rule or
    // from the entries as they stand; false, T unmade, when an entry is not
    // yet looked up or its lookup failed.
    bool KnownT(const UnitWalk& reading, std::int32_t& valueT) const;
    bool ExchangesWith(const UnitWalk& reading) const;
    struct Diagonals;
    struct Gap;
    static int GapsOf(const UnitWalk& walk, std::string_view reading, Gap* gaps);
    // The T of one padded form: the swap rule's, or `valueT` as the
    // diagonals summed it. Where a lookup of the diagonals `failed`, the
    // form is summed pair by pair instead, to find the failure the
    // judgement meets first; false when it meets one, noted in `failure`.
    bool FormT(const FirstWalk& first, const UnitId* second, int secondCount, bool failed, bool swapPossible,
               std::int32_t& valueT, CandidateOutcome& failure) const;
    template <typename Sum>
    void SumKnownFirst(Diagonals& diagonals, const Sum& sum) const;
    void SumReadingDiagonals(const UnitWalk& reading, int zeros, Diagonals& diagonals) const;
    void SumCandidateDiagonals(const UnitWalk& reading, int zeros, Diagonals& diagonals) const;
    // Every padded form of the reading, or of the candidate, the lowest T+N
    // kept; the first failing lookup ends the judgement.
    CandidateOutcome JudgeReadingPadded(std::string_view text, const UnitWalk& reading, int zeros) const;
    // The same when no form can meet a failed lookup or the swap rule: the
    // lowest T+N of the forms that put zeros into the reading at `gaps`.
    CandidateOutcome LowestPaddedReading(const Diagonals& diagonals, int zeros, const Gap* gaps,
                                         int gapCount) const;
    CandidateOutcome JudgeCandidatePadded(const UnitWalk& reading, int zeros) const;
    // The same when no form can meet a failed lookup or the swap rule.
    CandidateOutcome LowestPaddedCandidate(const Diagonals& diagonals, int zeros) const;

    const Candidate& candidate_;
    std::unique_ptr<UnitRows> ownRows_;
    UnitRows* rows_;
    engine::MarkCheck check_;  // of the candidate beside itself
    engine::MarkScript script_ = engine::MarkScript::Alphabet;
    std::int32_t length_ = 0;
    // The combining bytes a reading's length leaves out (kana) or keeps; the
    // most zeros padding puts.
    std::int32_t combiningMask_ = 0;
    std::int32_t padding_ = 0;
    bool swapAllowed_ = false;
    std::int32_t lowestN_ = 0;  // of the plain and padded forms
    FirstWalk plain_;
    std::uint8_t zeroRow_ = 0;  // the padding zero's row, when padding
    std::vector<FirstWalk> padded_[kMostPaddingZeros];
    // For each count of zeros, the fewest units a reading without a zero
    // must have for the swap rule to apply to none of the padded forms: the
    // most units of a form, every one of which holds a zero (else never).
    std::array<int, kMostPaddingZeros> swapFreeUnits_{};
    // The units of the candidate's rows, and their values in rows_.
    std::vector<std::string> rowUnits_;
    std::vector<std::int16_t*> rowValues_;
    std::array<std::int16_t*, engine::kMaxMarkBytes> plainRows_{};  // the row of each unit of the candidate
};

// Nearly every reading is judged here, by candidates of its length, so the
// screen's loop over them inlines it; the rest goes the long way.
inline CandidateOutcome CandidateJudge::JudgeOfClass(const PreparedReading& reading, const UnitWalk& walk) const {
    // The class holds the checks before the lengths and a length in reach.
    const std::int32_t difference = length_ - (std::int32_t{reading.size} - (reading.combining & combiningMask_));
    CandidateOutcome outcome;
    outcome.kind = CandidateOutcome::Kind::Judged;
    outcome.valueN = plain_.valueN;
    if (difference == 0 && KnownT(walk, outcome.valueT)) return outcome;
    return JudgeWalked(reading.Mark(), difference, walk);
}

// Nearly every judged reading meets only entries known already, summed as
// stored: a known entry is its value plus 2^15, 2^15 - 128 at least, while
// one not yet looked up, or whose lookup failed, is 0 or 1. So ten entries
// or fewer sum to kLowestKnown each at least exactly when all are known, and
// the loop keeps to reads and additions.
inline bool CandidateJudge::KnownT(const UnitWalk& reading, std::int32_t& valueT) const {
    const int count = plain_.walk.count;
    const auto units = static_cast<std::size_t>(count);
    if (swapAllowed_ && reading.idSums[units] == plain_.walk.idSums[units] && ExchangesWith(reading)) {
        valueT = engine::kSwapT;
        return true;
    }
    constexpr std::int32_t kLowestKnown = static_cast<std::uint16_t>(Stored(std::numeric_limits<std::int8_t>::min()));
    constexpr std::int32_t kHighestKnown = static_cast<std::uint16_t>(Stored(std::numeric_limits<std::int8_t>::max()));
    static_assert(static_cast<std::uint16_t>(Stored(kLookupFails)) + (engine::kMaxMarkBytes - 1) * kHighestKnown <
                  engine::kMaxMarkBytes * kLowestKnown);
    std::int32_t sum = 0;
    for (std::size_t i = 0; i < units; ++i) {
        sum += static_cast<std::uint16_t>(
            std::atomic_ref<std::int16_t>(plainRows_[i][reading.ids[i]]).load(std::memory_order_relaxed));
    }
    if (sum < count * kLowestKnown) return false;
    valueT = sum + count * std::int32_t{kStoredBits};
    return true;
}

// The swap rule over the candidate's units and the reading's, which read
// past their end as the stand-in.
inline bool CandidateJudge::ExchangesWith(const UnitWalk& reading) const {
    const auto& first = plain_.walk.ids;
    return engine::DifferByOneExchange(
        plain_.walk.count, [&](int k) { return first[static_cast<std::size_t>(k)]; },
        [&](int k) { return reading.ids[static_cast<std::size_t>(k)]; });
}

}  // namespace screen
