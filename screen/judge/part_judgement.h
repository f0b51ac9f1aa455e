// Judging the parts of a composite mark: runs of consecutive sound units of
// the longer of two names, each judged as the single judgement judges it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/mark_check.h"
#include "screen/judge/candidate_judge.h"
#include "screen/part_finding.h"
#include "screen/judge/reading_judgement.h"
#include "screen/judge/unit_rows.h"

namespace screen {

// A run shorter than this many units is never judged as a part: one or two
// sounds are found inside almost any name.
inline constexpr std::int32_t kShortestPart = 3;

// A run of a name: its bytes from `begin` to `end`, and its units as the
// engine counts them.
struct NameRun {
    std::uint32_t begin = 0;
    std::uint32_t end = 0;
    std::uint32_t firstUnit = 0;  // from 0
    std::uint32_t units = 0;
    PartPlace place = PartPlace::None;
};

// The sound units of a name as the engine counts them (every byte but a
// combining one begins a unit).
std::uint32_t NameUnits(std::string_view name);

// Every run of `name` of one of the unit counts from `fewest` to `most`
// (none shorter than kShortestPart nor as long as the name), in the order
// the parts are judged: by count, fewest first, then from the name's head.
// A run begins and ends on whole characters: a double-byte character is
// never cut, and a combining byte stays with the unit before it. Into
// `runs`, whose room is kept from call to call.
void RunsOf(std::string_view name, std::int32_t fewest, std::int32_t most, std::vector<NameRun>& runs);

// The unit counts of the runs judged against a name of `units`: `units`
// itself, and with padding one or two more and fewer.
struct RunCounts {
    std::int32_t fewest = 0;
    std::int32_t most = 0;
};
RunCounts RunCountsFor(std::uint32_t units, bool pad);

// The best judgement of a name's parts against the candidate, when any run
// was judged: its outcome, the judge that gave it, and the run.
struct PartOutcome {
    CandidateOutcome outcome;
    const CandidateJudge* judge = nullptr;  // that judged the run (or the reading, beside a run of the candidate)
    PartFinding finding;
    std::uint32_t runsJudged = 0;
    std::uint32_t runsRefused = 0;

    bool Judged() const { return runsJudged > 0 || outcome.kind == CandidateOutcome::Kind::Failed; }
};

// The parts of readings judged against one candidate: a reading with more
// units than the candidate through each run of the candidate's count (with
// padding, one or two more or fewer), a reading with fewer through each
// such run of the candidate against the whole reading. Every run is judged
// exactly as the single judgement of the candidate and the run (or the run
// and the reading) judges the two names. Safe to share between threads.
class PartJudge {
public:
    // `judge` judges readings against `candidate`; the judges of the
    // candidate's runs share `rows`. Both must outlive this.
    PartJudge(const Candidate& candidate, const CandidateJudge& judge, UnitRows& rows);
    ~PartJudge();

    // The best part of the judged name of a reading (code page 932, the whole
    // of it): the lowest T+N, then head before end before middle, then the
    // first judged. The first table failure ends the judgement. A run the
    // judgement refuses (too long, another script) is counted, not judged.
    // When `similarOnly`, only a similar best part is wanted: the runs that
    // cannot be similar are counted as judged, and a best that is not
    // similar then holds N and T of none of them.
    PartOutcome Judge(std::string_view name, engine::MarkText text, bool similarOnly = false) const;
    // The two names as judged, for a judged part outcome of `name`.
    std::pair<std::string, std::string> JudgedNames(const PartOutcome& part, std::string_view name) const;

private:
    struct CandidateRun;

    void JudgeInReading(std::string_view name, engine::MarkText text, bool similarOnly, PartOutcome& best) const;
    void JudgeInCandidate(std::string_view name, std::uint32_t units, engine::MarkText text, PartOutcome& best) const;

    const Candidate& candidate_;
    const CandidateJudge& judge_;
    std::uint32_t units_ = 0;
    bool accepted_ = false;  // the candidate passes the checks beside itself
    // Every run of the candidate that some reading may be judged against.
    std::vector<std::unique_ptr<CandidateRun>> runs_;
};

}  // namespace screen
