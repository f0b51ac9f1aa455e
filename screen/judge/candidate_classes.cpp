// Which classes of readings each candidate of a screen judges, and why it
// refuses the others.
#include "screen/judge/candidate_classes.h"

#include <algorithm>
#include <cstdlib>
#include <map>

namespace screen {
namespace {

constexpr std::uint8_t kJudges = 0xFF;

constexpr std::uint8_t Answer(SkipReason reason) { return static_cast<std::uint8_t>(reason); }

std::uint8_t Answer(engine::MarkRejection rejection) { return Answer(SkipReasonFor(rejection)); }

}  // namespace

// The checks refuse a reading before its length for its size, its
// stand-ins and its first byte, all of which its class holds. A candidate
// the checks refuse beside itself is refused beside any reading of one to
// ten bytes for the same reason, whatever the reading holds (its stand-ins
// or first byte fail the script check, if its size passed); an accepted one
// judges the readings of its script whose length it has, or can reach by
// padding either name.
CandidateClasses::Answers CandidateClasses::AnswersOf(const Candidate& candidate) {
    const std::string& mark = candidate.Mark();
    Answers answers{};
    for (std::size_t r = 0; r < kSkipReasonCount; ++r) answers[r] = static_cast<std::uint8_t>(r);
    answers[kTooLongClass] = Answer(engine::RejectionBesideOverlong(mark));
    const engine::MarkCheck check = engine::CheckMarks(mark, mark, candidate.Typed().text);
    if (!check.Accepted()) {
        const std::uint8_t refusal =
            Answer(*engine::CheckMarks(mark, "A", engine::MarkText::WithStandIns).rejection);
        for (std::size_t k = kUnscriptedClass; k < kReadingClassCount; ++k) answers[k] = refusal;
        return answers;
    }
    answers[kUnscriptedClass] = Answer(engine::MarkRejection::MixedScript);
    const std::int32_t length = engine::MarkLength(mark, check.script);
    const std::int32_t reach = candidate.Pads() ? kMostPaddingZeros : 0;
    for (const engine::MarkScript script : {engine::MarkScript::Alphabet, engine::MarkScript::Kana}) {
        for (std::int32_t other = 1; other <= static_cast<std::int32_t>(engine::kMaxMarkBytes); ++other) {
            std::uint8_t& answer = answers[LengthClass(script, other)];
            if (script != check.script) answer = Answer(engine::MarkRejection::MixedScript);
            else if (std::abs(other - length) > reach) answer = Answer(engine::MarkRejection::UnequalLength);
            else answer = kJudges;
        }
    }
    return answers;
}

CandidateClasses::CandidateClasses(const std::vector<const Candidate*>& candidates) {
    std::map<Answers, std::uint32_t> rows;
    rowOf_.reserve(candidates.size());
    for (const Candidate* candidate : candidates) {
        const auto [row, added] = rows.try_emplace(AnswersOf(*candidate), static_cast<std::uint32_t>(rows_.size()));
        if (added) rows_.push_back(row->first);
        rowOf_.push_back(row->second);
    }
    // Laid out class after class, each class's candidates in order.
    std::array<std::size_t, kReadingClassCount> judgingCount{};
    for (const std::uint32_t row : rowOf_) {
        for (std::size_t k = 0; k < kReadingClassCount; ++k) judgingCount[k] += rows_[row][k] == kJudges;
    }
    for (std::size_t k = 0; k < kReadingClassCount; ++k) judgingStart_[k + 1] = judgingStart_[k] + judgingCount[k];
    judging_.resize(judgingStart_.back());
    std::array<std::size_t, kReadingClassCount> next{};
    std::copy(judgingStart_.begin(), judgingStart_.end() - 1, next.begin());
    for (std::size_t c = 0; c < rowOf_.size(); ++c) {
        for (std::size_t k = 0; k < kReadingClassCount; ++k) {
            if (rows_[rowOf_[c]][k] == kJudges) judging_[next[k]++] = static_cast<std::uint32_t>(c);
        }
    }
}

std::optional<SkipReason> CandidateClasses::RefusalOf(std::size_t candidate, ReadingClass readingClass) const {
    const std::uint8_t answer = rows_[rowOf_[candidate]][readingClass];
    if (answer == kJudges) return std::nullopt;
    return static_cast<SkipReason>(answer);
}

void CandidateClasses::AddRefusals(const ClassCounts& counts, std::vector<ScreenResult>& results) const {
    std::vector<SkipCounts> refused(rows_.size());
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        for (std::size_t k = 0; k < kReadingClassCount; ++k) {
            if (rows_[row][k] != kJudges) refused[row][rows_[row][k]] += counts[k];
        }
    }
    for (std::size_t c = 0; c < results.size(); ++c) {
        for (std::size_t r = 0; r < kSkipReasonCount; ++r) results[c].skipped[r] += refused[rowOf_[c]][r];
    }
}

}  // namespace screen
