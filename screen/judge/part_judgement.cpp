// Judging the parts of a composite mark, run by run.
#include "screen/judge/part_judgement.h"

#include <algorithm>

#include "engine/sound_units.h"
#include "screen/judge/unit_ids.h"
#include "screen/judge/unit_walk.h"
#include "platform/core/thread_scratch.h"
#include "platform/text/cp932_text.h"

namespace screen {
namespace {

// The lead bytes of code page 932's double-byte characters.
bool IsLeadByte(unsigned char byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }

// Where a run may begin or end: the name's start and end, and every
// character that begins a unit of its own.
struct Boundary {
    std::uint32_t at = 0;
    std::uint32_t unitsBefore = 0;
};

void BoundariesOf(std::string_view name, std::vector<Boundary>& boundaries) {
    boundaries.clear();
    std::uint32_t units = 0;
    for (std::size_t i = 0; i < name.size();) {
        const auto byte = static_cast<unsigned char>(name[i]);
        if (i == 0 || !engine::IsCombiningByte(byte)) boundaries.push_back({static_cast<std::uint32_t>(i), units});
        const std::size_t width = IsLeadByte(byte) && i + 1 < name.size() ? 2 : 1;
        for (std::size_t k = i; k < i + width; ++k) {
            units += engine::IsCombiningByte(static_cast<unsigned char>(name[k])) ? 0u : 1u;
        }
        i += width;
    }
    boundaries.push_back({static_cast<std::uint32_t>(name.size()), units});
}

// The units of a whole name cut from its end as WalkFromEnd cuts a short
// one. A unit holds no byte that begins a unit but its first, so the cut of
// a run from one unit's start to another's is the slice of the name's cut
// between them: a name's runs are cut once for all of them.
class NameCut {
public:
    // False when the name holds a double-byte character, whose bytes the
    // cut does not know: its runs are then cut one by one.
    bool Cut(std::string_view name) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(name.data());
        if (std::any_of(bytes, bytes + name.size(), IsLeadByte)) return false;
        ids_.clear();
        starts_.clear();
        unitsFrom_.assign(name.size() + 1, 0);
        std::size_t end = name.size();
        while (end >= 1) {
            const int length = UnitLengthBefore(bytes, static_cast<int>(end));
            const std::size_t start = end - static_cast<std::size_t>(length);
            ids_.push_back(UnitIdOf(bytes + start, length));
            starts_.push_back(static_cast<std::uint32_t>(start));
            unitsFrom_[start] = static_cast<std::uint32_t>(ids_.size());
            end = start;
        }
        far_.assign(ids_.size() + 1, Far::Unknown);
        return true;
    }

    // Whether no run of the name can be similar to the candidate of
    // `judge`: then every end is far, the question asked once.
    void FarAnywhere(const CandidateJudge& judge) {
        if (judge.NoRunSimilarAt(ids_.data(), static_cast<int>(ids_.size()), true)) {
            std::fill(far_.begin(), far_.end(), Far::Yes);
        }
    }

    // The walk of the run of bytes from `begin` to `end`, both the start
    // of a unit (or the name's end), at most ten bytes apart.
    UnitWalk Of(std::uint32_t begin, std::uint32_t end) const {
        UnitWalk walk;
        walk.ids.fill(kMissingUnit);
        const std::uint32_t from = unitsFrom_[end];
        walk.count = static_cast<int>(unitsFrom_[begin] - from);
        for (std::size_t k = 0; k < static_cast<std::size_t>(walk.count); ++k) {
            walk.ids[k] = ids_[from + k];
            walk.starts[k] = static_cast<std::uint8_t>(starts_[from + k] - begin);
        }
        for (std::size_t k = 0; k < engine::kMaxMarkBytes; ++k) walk.idSums[k + 1] = walk.idSums[k] + walk.ids[k];
        return walk;
    }

    // Whether no run ending at `end` can be similar to the candidate of
    // `judge`, asked once an end.
    bool FarAt(std::uint32_t end, const CandidateJudge& judge) {
        const std::uint32_t from = unitsFrom_[end];
        Far& far = far_[from];
        if (far == Far::Unknown) {
            const bool none = judge.NoRunSimilarAt(ids_.data() + from, static_cast<int>(ids_.size() - from));
            far = none ? Far::Yes : Far::No;
        }
        return far == Far::Yes;
    }

private:
    enum class Far : std::uint8_t { Unknown, Yes, No };

    std::vector<UnitId> ids_;  // last first
    std::vector<std::uint32_t> starts_;
    // For each byte that begins a unit, the units from it to the name's
    // end; 0 at the end.
    std::vector<std::uint32_t> unitsFrom_;
    std::vector<Far> far_;  // by the units after the end of a run
};

// A run of a name judged by `judge`: cut from the name's cut when there is
// one, and counted not similar without its sums where that cut shows it
// cannot be.
CandidateOutcome JudgeRunOf(const CandidateJudge& judge, std::string_view runText, const NameRun& run,
                            engine::MarkText text, bool similarOnly, NameCut* cut) {
    if (!cut) return judge.Judge(runText, text);
    if (similarOnly && cut->FarAt(run.end, judge)) {
        return judge.JudgeFar(runText, static_cast<std::int32_t>(run.units), text);
    }
    return judge.JudgeCut(runText, cut->Of(run.begin, run.end), text);
}

// Ties of T+N go to the head, then the end, then the middle.
bool Better(const CandidateOutcome& outcome, PartPlace place, const PartOutcome& best) {
    if (best.runsJudged == 0) return true;
    if (outcome.TPlusN() != best.outcome.TPlusN()) return outcome.TPlusN() < best.outcome.TPlusN();
    return place < best.finding.place;
}

// Takes a run's outcome into the best so far; false when a table failure
// ends the judgement.
bool Take(const CandidateOutcome& outcome, const CandidateJudge& judge, PartMatch match, const NameRun& run,
          std::string_view runText, PartOutcome& best) {
    if (outcome.kind == CandidateOutcome::Kind::Rejected) {
        ++best.runsRefused;
        return true;
    }
    if (outcome.kind == CandidateOutcome::Kind::Failed) {
        best.outcome = outcome;
        best.judge = &judge;
        return false;
    }
    if (Better(outcome, run.place, best)) {
        best.outcome = outcome;
        best.judge = &judge;
        best.finding = {match, run.place, run.firstUnit + 1, run.firstUnit + run.units, runText};
    }
    ++best.runsJudged;
    return true;
}

}  // namespace

std::string_view PartMatchField(PartMatch match) {
    switch (match) {
        case PartMatch::InReading: return "in-reading";
        case PartMatch::InCandidate: return "in-candidate";
        case PartMatch::Whole: break;
    }
    return "whole";
}

std::string_view PartPlaceField(PartPlace place) {
    switch (place) {
        case PartPlace::Head: return "head";
        case PartPlace::Middle: return "middle";
        case PartPlace::End: return "end";
        case PartPlace::None: break;
    }
    return "";
}

std::string PartMark(const PartFinding& part, bool japanese) {
    if (part.match == PartMatch::Whole) return {};
    const std::string_view place = part.place == PartPlace::Head   ? (japanese ? "語頭" : "head")
                                   : part.place == PartPlace::End ? (japanese ? "語尾" : "end")
                                                                  : (japanese ? "語中" : "middle");
    return japanese ? "一部一致（" + std::string(place) + "）" : "partly (" + std::string(place) + ")";
}

std::string PartEvidence(const PartFinding& part, std::string_view reading) {
    if (part.match == PartMatch::Whole) return {};
    const std::string_view place = part.place == PartPlace::Head ? "語頭" : part.place == PartPlace::End ? "語尾" : "語中";
    const std::string longer =
        part.match == PartMatch::InReading ? "登録称呼" + std::string(reading) : std::string("調査した商標");
    return longer + "の" + std::string(place) + std::to_string(part.to - part.from + 1) + "音" +
           platform::Cp932ToUtf8(std::string(part.run)) + "を判断";
}

std::uint32_t NameUnits(std::string_view name) { return static_cast<std::uint32_t>(engine::CountSoundUnits(name)); }

void RunsOf(std::string_view name, std::int32_t fewest, std::int32_t most, std::vector<NameRun>& runs) {
    runs.clear();
    // A worker's boundaries, kept from reading to reading: no heap block a
    // reading once they have grown (never a thread_local, whose destructor's
    // registration aborts when memory is short).
    static platform::ThreadScratch<std::vector<Boundary>> kept;
    std::vector<Boundary>& boundaries = kept.Get();
    BoundariesOf(name, boundaries);
    const std::uint32_t total = boundaries.back().unitsBefore;
    fewest = std::max(fewest, kShortestPart);
    most = static_cast<std::int32_t>(std::min<std::int64_t>(most, std::int64_t{total} - 1));
    for (std::int32_t count = fewest; count <= most; ++count) {
        const auto units = static_cast<std::uint32_t>(count);
        // Units grow along the boundaries, so the end of each run is found
        // walking on from the end of the one before.
        std::size_t last = 0;
        for (std::size_t first = 0; first + 1 < boundaries.size(); ++first) {
            const std::uint32_t want = boundaries[first].unitsBefore + units;
            if (want > total) break;
            last = std::max(last, first + 1);
            while (last < boundaries.size() && boundaries[last].unitsBefore < want) ++last;
            if (last == boundaries.size() || boundaries[last].unitsBefore != want) continue;
            const bool head = first == 0;
            const bool end = last + 1 == boundaries.size();
            runs.push_back({boundaries[first].at, boundaries[last].at, boundaries[first].unitsBefore, units,
                            head ? PartPlace::Head : end ? PartPlace::End : PartPlace::Middle});
        }
    }
}

RunCounts RunCountsFor(std::uint32_t units, bool pad) {
    const std::int32_t reach = pad ? kMostPaddingZeros : 0;
    const auto count = static_cast<std::int32_t>(std::min<std::uint32_t>(units, 1u << 30));
    return {count - reach, count + reach};
}

// A run of the candidate, judged as a name of its own against readings.
struct PartJudge::CandidateRun {
    CandidateRun(const Candidate& whole, const NameRun& of, UnitRows& rows)
        : run(of),
          candidate(TypedMark{whole.Mark().substr(of.begin, of.end - of.begin), whole.Typed().text}, whole.Pads()),
          judge(candidate, rows) {}

    NameRun run;
    Candidate candidate;
    CandidateJudge judge;
};

PartJudge::PartJudge(const Candidate& candidate, const CandidateJudge& judge, UnitRows& rows)
    : candidate_(candidate), judge_(judge), units_(NameUnits(candidate.Mark())) {
    const std::string& mark = candidate.Mark();
    accepted_ = engine::CheckMarks(mark, mark, candidate.Typed().text).Accepted();
    if (!accepted_) return;
    std::vector<NameRun> runs;
    RunsOf(mark, kShortestPart, static_cast<std::int32_t>(units_), runs);
    for (const NameRun& run : runs) {
        runs_.push_back(std::make_unique<CandidateRun>(candidate, run, rows));
    }
}

PartJudge::~PartJudge() = default;

PartOutcome PartJudge::Judge(std::string_view name, engine::MarkText text, bool similarOnly) const {
    PartOutcome best;
    if (!accepted_) return best;
    const std::uint32_t units = NameUnits(name);
    if (units > units_) JudgeInReading(name, text, similarOnly, best);
    else if (units < units_) JudgeInCandidate(name, units, text, best);
    return best;
}

void PartJudge::JudgeInReading(std::string_view name, engine::MarkText text, bool similarOnly,
                               PartOutcome& best) const {
    const RunCounts counts = RunCountsFor(units_, candidate_.Pads());
    static platform::ThreadScratch<std::vector<NameRun>> kept;
    std::vector<NameRun>& runs = kept.Get();
    RunsOf(name, counts.fewest, counts.most, runs);
    static platform::ThreadScratch<NameCut> cuts;
    NameCut& cut = cuts.Get();
    const bool sliced = cut.Cut(name);
    if (sliced && similarOnly) cut.FarAnywhere(judge_);
    for (const NameRun& run : runs) {
        const std::string_view runText = name.substr(run.begin, run.end - run.begin);
        // Refused on its size before anything is read.
        if (runText.size() > engine::kMaxMarkBytes) {
            ++best.runsRefused;
            continue;
        }
        if (!Take(JudgeRunOf(judge_, runText, run, text, similarOnly, sliced ? &cut : nullptr), judge_, PartMatch::InReading,
                  run, runText, best)) {
            return;
        }
    }
}

void PartJudge::JudgeInCandidate(std::string_view name, std::uint32_t units, engine::MarkText text,
                                 PartOutcome& best) const {
    const RunCounts counts = RunCountsFor(units, candidate_.Pads());
    // The runs are kept by count, fewest first, and from the head.
    for (const auto& run : runs_) {
        const auto count = static_cast<std::int32_t>(run->run.units);
        if (count < counts.fewest || count > counts.most) continue;
        const std::string_view runText = run->candidate.Mark();
        if (!Take(run->judge.Judge(name, text), run->judge, PartMatch::InCandidate, run->run, runText, best)) return;
    }
}

std::pair<std::string, std::string> PartJudge::JudgedNames(const PartOutcome& part, std::string_view name) const {
    if (part.finding.match == PartMatch::InReading) return part.judge->JudgedNames(part.outcome, part.finding.run);
    return part.judge->JudgedNames(part.outcome, name);
}

}  // namespace screen
