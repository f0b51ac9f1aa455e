// Judging readings against one candidate on dense rows of table values.
#include "screen/judge/candidate_judge.h"

#include <algorithm>
#include <limits>

#include "engine/cp932_bytes.h"
#include "engine/sound_units.h"
#include "engine/swap_rule.h"
#include "engine/t_coefficient.h"
#include "engine/verdict.h"
#include "platform/core/errors.h"

namespace screen {
namespace {

constexpr UnitId kZeroUnit = static_cast<unsigned char>(kPaddingZero);

CandidateOutcome Rejected(engine::MarkRejection rejection) {
    CandidateOutcome outcome;
    outcome.rejection = rejection;
    return outcome;
}

CandidateOutcome Judged(std::int32_t valueN, std::int32_t valueT) {
    CandidateOutcome outcome;
    outcome.kind = CandidateOutcome::Kind::Judged;
    outcome.valueN = valueN;
    outcome.valueT = valueT;
    return outcome;
}

// The lowest T+N of the padded forms wins, the first of equals.
bool Beats(std::int32_t tPlusN, const CandidateOutcome& best) {
    return best.kind != CandidateOutcome::Kind::Judged || tPlusN < best.TPlusN();
}

// The swap rule over the candidate's units and the reading's from the end;
// `second` holds the reading's units, the missing-unit stand-in once they
// run out.
bool SwapApplies(const UnitId* first, int count, const UnitId* second, int secondCount) {
    return engine::DifferByOneExchange(
        count, [&](int k) { return first[k]; },
        [&](int k) { return k < secondCount ? second[k] : kZeroUnit; });
}

// The reading's units from the end with zeros inserted after the first
// `after1` units and the first `after2` (after1 <= after2), or just one zero
// when `zeros` is 1.
int PaddedUnits(const UnitWalk& walk, int zeros, int after1, int after2, UnitId* out) {
    int n = 0;
    const auto copy = [&](int from, int to) {
        for (int k = from; k < to; ++k) out[n++] = walk.ids[static_cast<std::size_t>(k)];
    };
    copy(0, after1);
    out[n++] = kZeroUnit;
    if (zeros == 2) {
        copy(after1, after2);
        out[n++] = kZeroUnit;
        copy(after2, walk.count);
    } else {
        copy(after1, walk.count);
    }
    return n;
}

// Where the zeros stand in a padded form of a name: after how many of the
// name's units (from the end) each. The form holds the name's units in order
// with zeros among them, so matching each of its units to the name's next
// one where they agree leaves exactly the zeros over; where a unit of the
// name is a zero too, either match gives the same rows.
std::array<std::uint8_t, kMostPaddingZeros> ZerosAfter(const UnitWalk& name, const UnitWalk& padded) {
    std::array<std::uint8_t, kMostPaddingZeros> after{};
    int matched = 0;
    std::size_t zeros = 0;
    for (int k = 0; k < padded.count; ++k) {
        const UnitId unit = padded.ids[static_cast<std::size_t>(k)];
        if (matched < name.count && unit == name.ids[static_cast<std::size_t>(matched)]) {
            ++matched;
        } else if (zeros < after.size()) {
            after[zeros++] = static_cast<std::uint8_t>(matched);
        }
    }
    return after;
}

}  // namespace

struct CandidateJudge::Gap {
    std::uint8_t offset;  // byte offset of the zero in the reading
    std::uint8_t after;   // units of the reading after it
};

// Where padding zeros may go in a reading, front first: before every unit
// but the first that begins with a byte of its own, and at the end.
int CandidateJudge::GapsOf(const UnitWalk& walk, std::string_view reading, Gap* gaps) {
    int count = 0;
    for (int e = walk.count - 2; e >= 0; --e) {
        const auto start = walk.starts[static_cast<std::size_t>(e)];
        if (!engine::IsCombiningByte(static_cast<unsigned char>(reading[start]))) {
            gaps[count++] = Gap{start, static_cast<std::uint8_t>(e + 1)};
        }
    }
    gaps[count++] = Gap{static_cast<std::uint8_t>(reading.size()), 0};
    return count;
}

CandidateJudge::CandidateJudge(const Candidate& candidate, Lookup lookup)
    : CandidateJudge(candidate, std::make_unique<UnitRows>(std::move(lookup)), nullptr) {}

CandidateJudge::CandidateJudge(const Candidate& candidate, UnitRows& rows) : CandidateJudge(candidate, nullptr, &rows) {}

CandidateJudge::CandidateJudge(const Candidate& candidate, std::unique_ptr<UnitRows> ownRows, UnitRows* sharedRows)
    : candidate_(candidate), ownRows_(std::move(ownRows)), rows_(sharedRows ? sharedRows : ownRows_.get()) {
    const std::string& mark = candidate.Mark();
    // A candidate with stand-ins is refused beside every reading.
    check_ = engine::CheckMarks(mark, mark, candidate.Typed().text);
    script_ = check_.script;
    if (!check_.Accepted()) return;
    length_ = engine::MarkLength(mark, script_);
    const bool alphabet = script_ == engine::MarkScript::Alphabet;
    combiningMask_ = alphabet ? 0 : 0xFF;
    padding_ = candidate.Pads() ? kMostPaddingZeros : 0;
    swapAllowed_ = !engine::BeginsWithCapital(mark);
    plain_ = MakeFirstWalk(mark);
    lowestN_ = plain_.valueN;
    if (candidate.Pads()) {
        zeroRow_ = RowOf(std::string(1, kPaddingZero));
        for (int zeros = 1; zeros <= kMostPaddingZeros; ++zeros) {
            for (const std::string& padded : candidate.Padded(zeros)) {
                FirstWalk& walk = padded_[zeros - 1].emplace_back(MakeFirstWalk(padded));
                walk.zerosAfter = ZerosAfter(plain_.walk, walk.walk);
                lowestN_ = std::min(lowestN_, walk.valueN);
                int& swapFree = swapFreeUnits_[static_cast<std::size_t>(zeros - 1)];
                swapFree = walk.holdsZero ? std::max(swapFree, walk.walk.count) : std::numeric_limits<int>::max();
            }
        }
    }
    for (int k = 0; k < plain_.walk.count; ++k) {
        const auto i = static_cast<std::size_t>(k);
        plainRows_[i] = rowValues_[plain_.rows[i]];
    }
}

CandidateJudge::FirstWalk CandidateJudge::MakeFirstWalk(std::string_view mark) {
    FirstWalk first;
    first.walk = WalkFromEnd(mark);
    for (int k = 0; k < first.walk.count; ++k) {
        const auto i = static_cast<std::size_t>(k);
        first.rows[i] = RowOf(UnitText(first.walk.ids[i]));
    }
    first.valueN = engine::CheckMarks(mark, mark).valueN;
    const auto* ids = first.walk.ids.data();
    first.holdsZero = std::find(ids, ids + first.walk.count, kZeroUnit) != ids + first.walk.count;
    return first;
}

std::uint8_t CandidateJudge::RowOf(std::string_view unit) {
    const auto found = std::find(rowUnits_.begin(), rowUnits_.end(), unit);
    if (found != rowUnits_.end()) return static_cast<std::uint8_t>(found - rowUnits_.begin());
    rowUnits_.emplace_back(unit);
    rowValues_.push_back(rows_->RowOf(unit));
    return static_cast<std::uint8_t>(rowUnits_.size() - 1);
}

inline std::atomic_ref<std::int16_t> CandidateJudge::Entry(std::uint8_t row, UnitId second) const {
    return std::atomic_ref<std::int16_t>(rowValues_[row][second]);
}

inline std::int16_t CandidateJudge::Value(std::uint8_t row, UnitId second) const {
    const std::int16_t stored = Entry(row, second).load(std::memory_order_relaxed);
    return stored != kStoredNotLookedUp ? Stored(stored) : LookUp(row, second);
}

std::int16_t CandidateJudge::LookUp(std::uint8_t row, UnitId second) const {
    std::int16_t value = kLookupFails;
    const std::string& first = rowUnits_[row];
    try {
        value = rows_->TableLookup()(first, UnitText(second), static_cast<int>(first.size()));
    } catch (const platform::Exception&) {
        value = kLookupFails;
    }
    Entry(row, second).store(Stored(value), std::memory_order_relaxed);
    return value;
}

CandidateJudge::PairResult CandidateJudge::SumPairs(const FirstWalk& first, const UnitId* second,
                                                    int secondCount, std::int32_t& valueT,
                                                    CandidateOutcome& failure, bool swapPossible) const {
    const int count = first.walk.count;
    if (swapAllowed_ && swapPossible && SwapApplies(first.walk.ids.data(), count, second, secondCount)) {
        valueT = engine::kSwapT;
        return PairResult::Swapped;
    }
    std::int32_t sum = 0;
    for (int k = 0; k < count; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const UnitId unit = k < secondCount ? second[k] : kZeroUnit;
        const std::int16_t value = Value(first.rows[i], unit);
        if (value == kLookupFails) {
            failure.kind = CandidateOutcome::Kind::Failed;
            failure.failedRow = first.rows[i];
            failure.failedUnit = unit;
            return PairResult::Failed;
        }
        sum += value;
    }
    valueT = sum;
    return PairResult::Summed;
}

std::optional<CandidateOutcome> CandidateJudge::RefusalBeforeLength(std::string_view reading,
                                                                    engine::MarkText text) const {
    if (!check_.Accepted()) {
        return Rejected(*engine::CheckMarks(candidate_.Mark(), reading, engine::MarkText::WithStandIns).rejection);
    }
    const std::size_t size = reading.size();
    if (size == 0) return Rejected(engine::MarkRejection::Missing);
    if (size > engine::kMaxMarkBytes) return Rejected(engine::MarkRejection::TooLong);
    if (text == engine::MarkText::WithStandIns) return Rejected(engine::MarkRejection::MixedScript);
    const auto lead = static_cast<unsigned char>(reading[0]);
    const bool sameScript = script_ == engine::MarkScript::Alphabet ? engine::IsCapitalLetter(lead)
                                                                    : engine::IsKanaLetter(lead);
    if (!sameScript) return Rejected(engine::MarkRejection::MixedScript);
    return std::nullopt;
}

CandidateOutcome CandidateJudge::Judge(std::string_view reading, engine::MarkText text) const {
    return JudgeCutOrNot(reading, nullptr, text);
}

CandidateOutcome CandidateJudge::JudgeCut(std::string_view reading, const UnitWalk& walk,
                                          engine::MarkText text) const {
    return JudgeCutOrNot(reading, &walk, text);
}

inline CandidateOutcome CandidateJudge::JudgeCutOrNot(std::string_view reading, const UnitWalk* walk,
                                                      engine::MarkText text) const {
    if (auto refusal = RefusalBeforeLength(reading, text)) return *refusal;
    std::int32_t difference = 0;
    if (!MendableDifference(LengthOf(reading, ShortNameUnits(reading)), difference)) {
        return Rejected(engine::MarkRejection::UnequalLength);
    }
    // Cut only now: a reading refused on its size may be longer than a walk.
    return walk ? JudgeWalked(reading, difference, *walk) : JudgeWalked(reading, difference, WalkFromEnd(reading));
}

CandidateOutcome CandidateJudge::JudgeFar(std::string_view reading, std::int32_t units, engine::MarkText text) const {
    if (auto refusal = RefusalBeforeLength(reading, text)) return *refusal;
    std::int32_t difference = 0;
    // The padded forms' own refusals too: too long a reading padded, or no
    // padded form of the candidate.
    const bool refused = !MendableDifference(LengthOf(reading, units), difference) ||
                         (difference > 0 ? reading.size() + static_cast<std::size_t>(difference) > engine::kMaxMarkBytes
                                         : difference < 0 && padded_[static_cast<std::size_t>(-difference - 1)].empty());
    if (refused) return Rejected(engine::MarkRejection::UnequalLength);
    return Judged(lowestN_, engine::kSimilarityThreshold - lowestN_);
}

inline std::int32_t CandidateJudge::LengthOf(std::string_view reading, std::int32_t units) const {
    return script_ == engine::MarkScript::Alphabet ? static_cast<std::int32_t>(reading.size()) : units;
}

inline bool CandidateJudge::MendableDifference(std::int32_t length, std::int32_t& difference) const {
    // Lengths apart by more than padding mends, none without it.
    difference = length_ - length;
    return static_cast<std::uint32_t>(difference + padding_) <= static_cast<std::uint32_t>(2 * padding_);
}

inline std::int16_t CandidateJudge::LeastOf(std::int16_t* row, const UnitId* units, int from, int to,
                                            std::int16_t least) {
    for (int o = from; o < to; ++o) {
        least = std::min(least, Stored(std::atomic_ref<std::int16_t>(row[units[o]]).load(std::memory_order_relaxed)));
    }
    return least;
}

// A unit of the candidate meets, in any form of a run ending here, a unit
// of the run at most as many places from its own as padding puts zeros, or
// a zero put into the run. A zero of a padded candidate meets one of the
// run's first units. Only a candidate with more units cut than it counts
// may outrun a run's units, and meet the stand-in or a zero past them.
// An entry not yet looked up reads as -2^15, one whose lookup failed as
// -2^15 + 1: the sum is then similar, and the run is judged in full. A swap
// exchanges units one place apart, moved by the zeros.
bool CandidateJudge::NoRunSimilarAt(const UnitId* units, int count, bool anywhere) const {
    if (!check_.Accepted()) return false;
    const int length = plain_.walk.count;
    const bool beyond = length > length_;  // the reading's units may run out
    const auto stored = [&](std::int16_t* row, UnitId unit) {
        return Stored(std::atomic_ref<std::int16_t>(row[unit]).load(std::memory_order_relaxed));
    };
    // The places of the units a unit of the candidate may meet, or may be
    // exchanged with, from before to after its own.
    const int reach = anywhere ? count : padding_;
    std::int32_t lowest = lowestN_;
    bool swapImpossible = !swapAllowed_;
    for (int k = 0; k < length; ++k) {
        const auto i = static_cast<std::size_t>(k);
        std::int16_t* row = plainRows_[i];
        std::int16_t least = std::numeric_limits<std::int16_t>::max();
        if (padding_ != 0 || beyond) least = stored(row, kZeroUnit);
        if (beyond) least = std::min(least, stored(row, kMissingUnit));
        lowest += LeastOf(row, units, std::max(0, k - reach), std::min(count, k + reach + 1), least);
        const UnitId own = plain_.walk.ids[i];
        if (swapImpossible || own == kZeroUnit || own == kMissingUnit) continue;
        const UnitId* near = units + std::max(0, k - reach - 1);
        const UnitId* end = units + std::min(count, k + reach + 2);
        swapImpossible = near >= end || std::find(near, end, own) == end;
    }
    if (padding_ != 0) {
        std::int16_t* row = rowValues_[zeroRow_];
        std::int16_t least = std::numeric_limits<std::int16_t>::max();
        if (beyond) least = std::min(stored(row, kZeroUnit), stored(row, kMissingUnit));
        least = LeastOf(row, units, 0, std::min(count, anywhere ? count : length + padding_), least);
        lowest += padding_ * std::min<std::int32_t>(0, least);
    }
    return swapImpossible && !engine::VerdictIsSimilar(lowest);
}

CandidateOutcome CandidateJudge::JudgeWalked(std::string_view reading, std::int32_t difference,
                                             const UnitWalk& walk) const {
    if (difference > 0) return JudgeReadingPadded(reading, walk, difference);
    if (difference < 0) return JudgeCandidatePadded(walk, -difference);

    CandidateOutcome outcome = Judged(plain_.valueN, 0);
    if (!KnownT(walk, outcome.valueT)) SumPairs(plain_, walk.ids.data(), walk.count, outcome.valueT, outcome);
    return outcome;
}

// Running sums of the values the candidate's units take beside a reading
// moved by 0, 1 or 2 units, and the values of the zeros the padding puts.
// Where a lookup failed, `failed` is set and the sums mean nothing: each
// form is then summed pair by pair.
struct CandidateJudge::Diagonals {
    // The units before `k` of diagonal `shift`.
    std::int32_t Sum(int shift, int k) const {
        return diagonal[static_cast<std::size_t>(shift)][static_cast<std::size_t>(k)];
    }
    // The units from `from` to before `to` of diagonal `shift`.
    std::int32_t Range(int shift, int from, int to) const { return Sum(shift, to) - Sum(shift, from); }
    // The zero's value at unit `k`, none past the `count` units summed.
    std::int32_t ZeroWithin(int k, int count) const { return k < count ? zero[static_cast<std::size_t>(k)] : 0; }

    std::array<std::array<std::int32_t, engine::kMaxMarkBytes + 1>, kMostPaddingZeros + 1> diagonal{};
    // Reading padded: the candidate's k-th unit beside a zero; candidate
    // padded: the zero beside the reading's k-th unit.
    std::array<std::int16_t, engine::kMaxMarkBytes + kMostPaddingZeros> zero{};
    bool failed = false;
};

inline bool CandidateJudge::FormT(const FirstWalk& first, const UnitId* second, int secondCount, bool failed,
                                  bool swapPossible, std::int32_t& valueT, CandidateOutcome& failure) const {
    if (failed) return SumPairs(first, second, secondCount, valueT, failure, swapPossible) != PairResult::Failed;
    if (swapAllowed_ && swapPossible && SwapApplies(first.walk.ids.data(), first.walk.count, second, secondCount)) {
        valueT = engine::kSwapT;
    }
    return true;
}

// Sums with the entries as they stand, none looked up in the loop, so the
// loop keeps to reads and one comparison a value: an entry not yet looked
// up or whose lookup failed reads as less than any real value. Only then
// are the sums made again, looking up what they need and noting failures.
// After a register's first readings nearly every entry a screen meets is
// known.
template <typename Sum>
void CandidateJudge::SumKnownFirst(Diagonals& diagonals, const Sum& sum) const {
    std::int16_t lowest = 0;
    sum([&](std::uint8_t row, UnitId second) {
        const std::int16_t value = Stored(Entry(row, second).load(std::memory_order_relaxed));
        lowest = std::min(lowest, value);
        return value;
    });
    diagonals.failed = false;
    if (lowest >= std::numeric_limits<std::int8_t>::min()) return;
    sum([&](std::uint8_t row, UnitId second) {
        const std::int16_t value = Value(row, second);
        diagonals.failed = diagonals.failed || value == kLookupFails;
        return value;
    });
}

void CandidateJudge::SumReadingDiagonals(const UnitWalk& reading, int zeros, Diagonals& diagonals) const {
    // The reading's units with zeros before and after them: a candidate
    // unit beside no unit of the moved reading is beside a zero.
    std::array<UnitId, kMostPaddingZeros + engine::kMaxMarkBytes + kMostPaddingZeros> units{};
    units.fill(kZeroUnit);
    std::copy_n(reading.ids.begin(), reading.count, units.begin() + kMostPaddingZeros);
    const int count = plain_.walk.count;
    SumKnownFirst(diagonals, [&](const auto& value) {
        for (int k = 0; k < count; ++k) {
            const std::uint8_t row = plain_.rows[static_cast<std::size_t>(k)];
            diagonals.zero[static_cast<std::size_t>(k)] = value(row, kZeroUnit);
            for (int shift = 0; shift <= zeros; ++shift) {
                auto& sums = diagonals.diagonal[static_cast<std::size_t>(shift)];
                sums[static_cast<std::size_t>(k) + 1] =
                    sums[static_cast<std::size_t>(k)] +
                    value(row, units[static_cast<std::size_t>(kMostPaddingZeros + k - shift)]);
            }
        }
    });
}

CandidateOutcome CandidateJudge::JudgeReadingPadded(std::string_view text, const UnitWalk& reading,
                                                    int zeros) const {
    CandidateOutcome best = Rejected(engine::MarkRejection::UnequalLength);
    if (text.size() + static_cast<std::size_t>(zeros) > engine::kMaxMarkBytes) return best;
    Diagonals diagonals;
    SumReadingDiagonals(reading, zeros, diagonals);
    std::array<Gap, engine::kMaxMarkBytes + 1> gaps{};
    const int gapCount = GapsOf(reading, text, gaps.data());
    const int count = plain_.walk.count;
    // Every gap's `after` is below the reading's units: a swap is possible
    // for no form when the candidate holds no zero and has at least as many
    // units.
    const bool swapsPossible = swapAllowed_ && (plain_.holdsZero || reading.count > count);
    if (!diagonals.failed && !swapsPossible) {
        return LowestPaddedReading(diagonals, zeros, gaps.data(), gapCount);
    }
    // The form's units past the candidate's take no part.
    const auto range = [&](int shift, int from, int to) {
        from = std::min(from, count);
        to = std::min(to, count);
        return from < to ? diagonals.Range(shift, from, to) : 0;
    };
    const auto zeroAt = [&](int k) { return diagonals.ZeroWithin(k, count); };
    std::array<UnitId, engine::kMaxMarkBytes> padded{};
    // Gives false when the form's lookup failed, which ends the judgement.
    const auto judge = [&](const Gap& gap1, const Gap& gap2) {
        // gap1 stands before gap2 in the reading, so more units follow it:
        // the form's zeros stand after `first` and `second` of its units.
        const int first = gap2.after;
        const int second = gap1.after;
        std::int32_t valueT = range(0, 0, first) + zeroAt(first);
        valueT += zeros == 1 ? range(1, first + 1, count)
                             : range(1, first + 1, second + 1) + zeroAt(second + 1) + range(2, second + 2, count);
        // An exchange keeps the units the candidate's meet, so a zero among
        // them takes a zero of the candidate for the swap rule to apply.
        const bool swapPossible = plain_.holdsZero || first >= count;
        if (diagonals.failed || (swapAllowed_ && swapPossible)) {
            const int formCount = PaddedUnits(reading, zeros, first, second, padded.data());
            if (!FormT(plain_, padded.data(), formCount, diagonals.failed, swapPossible, valueT, best)) return false;
        }
        if (!Beats(valueT + plain_.valueN, best)) return true;
        best = Judged(plain_.valueN, valueT);
        best.readingZeros = static_cast<std::uint8_t>(zeros);
        best.gaps = {gap1.offset, gap2.offset};
        return true;
    };
    for (int g1 = 0; g1 < gapCount; ++g1) {
        const Gap& gap1 = gaps[static_cast<std::size_t>(g1)];
        const int last = zeros == 1 ? g1 + 1 : gapCount;
        for (int g2 = g1; g2 < last; ++g2) {
            if (!judge(gap1, gaps[static_cast<std::size_t>(g2)])) return best;
        }
    }
    return best;
}

// The T of the form whose zeros stand after `first` and `second` of its
// units (first <= second) is the sum of a part that depends on `first`
// only and one that depends on `second` only, each made once from the
// diagonals; the form's units past the candidate's take no part.
CandidateOutcome CandidateJudge::LowestPaddedReading(const Diagonals& diagonals, int zeros, const Gap* gaps,
                                                     int gapCount) const {
    const int count = plain_.walk.count;
    const auto sum = [&](int shift, int k) { return diagonals.Sum(shift, std::min(k, count)); };
    const auto zeroAt = [&](int k) { return diagonals.ZeroWithin(k, count); };
    std::array<std::int32_t, engine::kMaxMarkBytes> before{};
    std::array<std::int32_t, engine::kMaxMarkBytes> after{};
    // The gaps run front first: the first has the most units after it.
    for (int k = 0; k <= gaps[0].after; ++k) {
        const auto i = static_cast<std::size_t>(k);
        before[i] = sum(0, k) + zeroAt(k) - sum(1, k + 1);
        after[i] = zeros == 1 ? sum(1, count) : sum(1, k + 1) + zeroAt(k + 1) + sum(2, count) - sum(2, k + 2);
    }
    std::int32_t lowest = 0;
    int best1 = -1;
    int best2 = -1;
    for (int g1 = 0; g1 < gapCount; ++g1) {
        const int last = zeros == 1 ? g1 + 1 : gapCount;
        const std::int32_t second = after[gaps[g1].after];
        for (int g2 = g1; g2 < last; ++g2) {
            const std::int32_t valueT = before[gaps[g2].after] + second;
            if (best1 >= 0 && valueT >= lowest) continue;
            lowest = valueT;
            best1 = g1;
            best2 = g2;
        }
    }
    CandidateOutcome best = Judged(plain_.valueN, lowest);
    best.readingZeros = static_cast<std::uint8_t>(zeros);
    best.gaps = {gaps[best1].offset, gaps[best2].offset};
    return best;
}

void CandidateJudge::SumCandidateDiagonals(const UnitWalk& reading, int zeros, Diagonals& diagonals) const {
    // The reading's units, the missing-unit stand-in past them.
    std::array<UnitId, engine::kMaxMarkBytes + kMostPaddingZeros> units{};
    units.fill(kZeroUnit);
    std::copy_n(reading.ids.begin(), reading.count, units.begin());
    const int count = plain_.walk.count;
    SumKnownFirst(diagonals, [&](const auto& value) {
        for (int shift = 0; shift <= zeros; ++shift) {
            auto& sums = diagonals.diagonal[static_cast<std::size_t>(shift)];
            for (int k = 0; k < count; ++k) {
                const auto i = static_cast<std::size_t>(k);
                sums[i + 1] = sums[i] + value(plain_.rows[i], units[i + static_cast<std::size_t>(shift)]);
            }
        }
        for (int k = 0; k < count + zeros; ++k) {
            diagonals.zero[static_cast<std::size_t>(k)] = value(zeroRow_, units[static_cast<std::size_t>(k)]);
        }
    });
}

// The T of the form whose zeros stand after `a` and `b` of the candidate's
// units (a <= b) is the sum of a part that depends on `a` only and one that
// depends on `b` only, each made once from the diagonals.
CandidateOutcome CandidateJudge::LowestPaddedCandidate(const Diagonals& diagonals, int zeros) const {
    const int count = plain_.walk.count;
    std::array<std::int32_t, engine::kMaxMarkBytes + 1> before{};
    std::array<std::int32_t, engine::kMaxMarkBytes + 1> after{};
    for (int k = 0; k <= count; ++k) {
        const auto i = static_cast<std::size_t>(k);
        before[i] = diagonals.Sum(0, k) + diagonals.zero[i] - diagonals.Sum(1, k);
        after[i] = zeros == 1 ? diagonals.Sum(1, count)
                              : diagonals.Sum(1, k) + diagonals.zero[i + 1] + diagonals.Range(2, k, count);
    }
    const std::vector<FirstWalk>& variants = padded_[zeros - 1];
    if (variants.empty()) return Rejected(engine::MarkRejection::UnequalLength);
    std::int32_t lowest = 0;
    std::size_t chosen = variants.size();
    for (std::size_t v = 0; v < variants.size(); ++v) {
        const FirstWalk& variant = variants[v];
        const std::int32_t tPlusN = before[variant.zerosAfter[0]] + after[variant.zerosAfter[1]] + variant.valueN;
        if (chosen != variants.size() && tPlusN >= lowest) continue;
        lowest = tPlusN;
        chosen = v;
    }
    const std::int32_t valueN = variants[chosen].valueN;
    CandidateOutcome best = Judged(valueN, lowest - valueN);
    best.candidateZeros = static_cast<std::uint8_t>(zeros);
    best.candidateVariant = static_cast<std::uint8_t>(chosen);
    return best;
}

CandidateOutcome CandidateJudge::JudgeCandidatePadded(const UnitWalk& reading, int zeros) const {
    Diagonals diagonals;
    SumCandidateDiagonals(reading, zeros, diagonals);
    CandidateOutcome best = Rejected(engine::MarkRejection::UnequalLength);
    const std::vector<FirstWalk>& variants = padded_[zeros - 1];
    // An exchange of neighbours keeps the units that meet, so the zero of a
    // padded candidate must meet a zero of the reading, or its end.
    const auto* ids = reading.ids.data();
    const bool readingHoldsZero = std::find(ids, ids + reading.count, kZeroUnit) != ids + reading.count;
    const int swapFree = swapFreeUnits_[static_cast<std::size_t>(zeros - 1)];
    const bool swapsPossible = swapAllowed_ && (readingHoldsZero || reading.count < swapFree);
    if (!diagonals.failed && !swapsPossible) return LowestPaddedCandidate(diagonals, zeros);
    const int count = plain_.walk.count;
    for (std::size_t v = 0; v < variants.size(); ++v) {
        const FirstWalk& variant = variants[v];
        // The form's zeros stand at units a and b + 1, the candidate's
        // units moved back by one after the first and by two after both.
        const int a = variant.zerosAfter[0];
        const int b = variant.zerosAfter[1];
        std::int32_t valueT = diagonals.Range(0, 0, a) + diagonals.zero[static_cast<std::size_t>(a)];
        valueT += zeros == 1 ? diagonals.Range(1, a, count)
                             : diagonals.Range(1, a, b) + diagonals.zero[static_cast<std::size_t>(b + 1)] +
                                   diagonals.Range(2, b, count);
        const bool swapPossible = !variant.holdsZero || readingHoldsZero || reading.count < variant.walk.count;
        if (!FormT(variant, ids, reading.count, diagonals.failed, swapPossible, valueT, best)) return best;
        if (!Beats(valueT + variant.valueN, best)) continue;
        best = Judged(variant.valueN, valueT);
        best.candidateZeros = static_cast<std::uint8_t>(zeros);
        best.candidateVariant = static_cast<std::uint8_t>(v);
    }
    return best;
}

std::pair<std::string, std::string> CandidateJudge::JudgedNames(const CandidateOutcome& outcome,
                                                                std::string_view reading) const {
    if (outcome.candidateZeros != 0) {
        return {candidate_.Padded(outcome.candidateZeros)[outcome.candidateVariant], std::string(reading)};
    }
    std::string mark2(reading);
    // The later gap first, so the earlier offset still holds.
    for (int z = outcome.readingZeros - 1; z >= 0; --z) {
        mark2.insert(outcome.gaps[static_cast<std::size_t>(z)], 1, kPaddingZero);
    }
    return {candidate_.Mark(), mark2};
}

std::string CandidateJudge::FailureMessage(const CandidateOutcome& outcome) const {
    const std::string& first = rowUnits_[outcome.failedRow];
    try {
        rows_->TableLookup()(first, UnitText(outcome.failedUnit), static_cast<int>(first.size()));
    } catch (const platform::Exception& failure) {
        return failure.Message();
    }
    return {};
}

}  // namespace screen
