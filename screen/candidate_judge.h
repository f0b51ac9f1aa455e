// The judgement of readings against one fixed candidate, with the table
// values of its units kept as dense rows.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/mark_check.h"
#include "screen/reading_judgement.h"
#include "screen/reading_preparation.h"
#include "screen/unit_walk.h"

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

// Gives for every typed reading exactly what JudgeReading gives with a
// lookup of the same tables: the same rejection, N, T, names as judged and
// first table failure. Each table value is looked up once, on first need,
// and kept in a row per unit of the candidate, so a reading (and each of its
// padded forms) costs a few array reads. Safe to share between threads: the
// rows are filled with relaxed atomic stores of values every thread would
// compute alike. Making one costs only the candidate's own checks.
class CandidateJudge {
public:
    using Lookup = std::function<std::int8_t(std::string_view, std::string_view, int)>;

    CandidateJudge(const Candidate& candidate, Lookup lookup);

    // `text` says whether the reading holds stand-ins; only the first
    // eleven bytes of a longer reading are needed.
    CandidateOutcome Judge(std::string_view reading, engine::MarkText text = engine::MarkText::Whole) const;
    // The same for a prepared reading, whose units are counted already.
    CandidateOutcome Judge(const PreparedReading& reading) const;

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

    // The refusal of the checks before the lengths, if any.
    std::optional<CandidateOutcome> RefusalBeforeLength(std::string_view reading, engine::MarkText text) const;
    // The judgement of a reading that passed them, of that length in the
    // candidate's script.
    CandidateOutcome JudgeOfLength(std::string_view reading, std::int32_t length) const;
    // The same for a length that is the candidate's, or that padding mends.
    CandidateOutcome JudgeWalked(std::string_view reading, std::int32_t difference) const;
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
    Lookup lookup_;
    engine::MarkCheck check_;  // of the candidate beside itself
    engine::MarkScript script_ = engine::MarkScript::Alphabet;
    std::int32_t length_ = 0;
    // The lead bytes of the candidate's script, none when it is refused; the
    // combining bytes a reading's length leaves out (kana) or keeps; the
    // most zeros padding puts.
    unsigned scriptFirst_ = 0;
    unsigned scriptCount_ = 0;
    std::int32_t combiningMask_ = 0;
    std::int32_t padding_ = 0;
    bool swapAllowed_ = false;
    FirstWalk plain_;
    std::uint8_t zeroRow_ = 0;  // the padding zero's row, when padding
    std::vector<FirstWalk> padded_[kMostPaddingZeros];
    // For each count of zeros, the fewest units a reading without a zero
    // must have for the swap rule to apply to none of the padded forms: the
    // most units of a form, every one of which holds a zero (else never).
    std::array<int, kMostPaddingZeros> swapFreeUnits_{};
    std::vector<std::string> rowUnits_;
    struct FreeValues {
        void operator()(std::int16_t* values) const;
    };
    // kUnitIdCount entries a row, zero until looked up.
    std::unique_ptr<std::int16_t[], FreeValues> values_;
};

}  // namespace screen
