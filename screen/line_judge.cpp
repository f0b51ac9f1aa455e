// One register line judged against every candidate of a screen.
#include "screen/line_judge.h"

#include <string>
#include <variant>

#include "engine/loaded_tables.h"
#include "engine/mark_check.h"
#include "engine/verdict.h"
#include "screen/candidate_judge.h"
#include "screen/soundless_characters.h"
#include "screen/typed_mark.h"

namespace screen {
namespace {

// Every character gives the judged name at least one byte, and no character
// takes more than four bytes of UTF-8: a longer reading is too long unread.
constexpr std::size_t kLongestUnfoldedReading = 4 * engine::kMaxMarkBytes;
// Folding keeps at least half of the characters (a voicing mark may join the
// kana before it into one) that carry sound, so nothing with this many bytes
// of them folds into a name; such readings are not folded at all.
constexpr std::size_t kLongestFoldedReading = 4096;

}  // namespace

// One candidate with its judge, made once for the screen.
struct LineJudge::CandidateScreen {
    CandidateScreen(const TypedMark& typed, bool pad, const engine::LoadedTables& tables)
        : candidate(typed, pad),
          judge(candidate,
                [&tables](std::string_view first, std::string_view second, int length) {
                    return tables.Lookup(first, second, length);
                }),
          tooLong(engine::RejectionBesideOverlong(candidate.Mark())) {}

    Candidate candidate;
    CandidateJudge judge;
    engine::MarkRejection tooLong;
};

LineJudge::LineJudge(const ScreenSettings& settings, const engine::LoadedTables& tables)
    : settings_(settings), reader_(settings.syntax, settings.encoding, settings.columns), preparer_(settings.fold) {
    for (const std::string& typed : settings.candidates) {
        screens_.push_back(std::make_unique<CandidateScreen>(TypeMark(typed, settings.fold), settings.pad, tables));
    }
}

LineJudge::~LineJudge() = default;

bool LineJudge::Judge(std::string_view line, std::uint64_t lineNumber, PieceResults& results,
                      MarkTally& marks) const {
    return Judge(CutLine(line), lineNumber, results, marks);
}

bool LineJudge::Judge(const CutLine& line, std::uint64_t lineNumber, PieceResults& results,
                      MarkTally& marks) const {
    thread_local RecordScratch scratch;
    const auto read = reader_.Read(line, scratch);
    if (const auto* reason = std::get_if<SkipReason>(&read)) return SkipAll(*reason, lineNumber, results);
    const RegisterRecord& record = std::get<RegisterRecord>(read);
    marks.Add(record.id);
    if (settings_.groups) {
        const GroupMatch match = settings_.groups->Match(record.groups);
        results.malformedGroupCodes += match.malformed;
        if (!match.shared) {
            ++results.otherGoods;
            return true;
        }
    }
    const std::size_t longest = settings_.fold ? kLongestFoldedReading : kLongestUnfoldedReading;
    const bool overlong =
        record.reading.size() > longest && (!settings_.fold || SoundingBytes(record.reading, longest) > longest);
    const PreparedReading prepared = overlong ? PreparedReading{} : preparer_.Prepare(record.reading);
    // Folding leaves nothing of a reading that carries no sound.
    if (!overlong && prepared.size == 0) return SkipAll(SkipReason::NoReading, lineNumber, results);
    bool goesOn = true;
    for (std::size_t c = 0; c < screens_.size() && goesOn; ++c) {
        goesOn = overlong ? Skip(SkipReasonFor(screens_[c]->tooLong), lineNumber, c, results)
                          : JudgeFor(c, record, prepared, lineNumber, results);
    }
    return goesOn;
}

bool LineJudge::SkipAll(SkipReason reason, std::uint64_t lineNumber, PieceResults& results) const {
    bool goesOn = true;
    for (std::size_t c = 0; c < results.Candidates(); ++c) goesOn = Skip(reason, lineNumber, c, results) && goesOn;
    return goesOn;
}

bool LineJudge::JudgeFor(std::size_t candidate, const RegisterRecord& record, const PreparedReading& prepared,
                         std::uint64_t lineNumber, PieceResults& results) const {
    const CandidateScreen& screen = *screens_[candidate];
    const std::string_view reading = prepared.Mark();
    const CandidateOutcome outcome = screen.judge.Judge(prepared);
    if (outcome.kind == CandidateOutcome::Kind::Failed) {
        results.Findings(candidate).tableFailure = TableFailure{lineNumber, screen.judge.FailureMessage(outcome)};
        return false;
    }
    if (outcome.kind == CandidateOutcome::Kind::Rejected) {
        return Skip(SkipReasonFor(outcome.rejection), lineNumber, candidate, results);
    }
    PieceCounts& counts = results.Counts(candidate);
    ++counts.judged;
    const bool similar = engine::VerdictIsSimilar(outcome.TPlusN());
    if (similar) ++counts.similar;
    if (!similar && !settings_.keepAll) return true;
    ScreenResult& found = results.Findings(candidate);
    if (similar) found.similarMarks.Add(record.id);
    const auto [mark1, mark2] = screen.judge.JudgedNames(outcome, reading);
    found.readings.Add(lineNumber, record.id, record.reading, mark1, mark2, outcome.valueN, outcome.valueT);
    return true;
}

// Counts a line that cannot be judged; gives false when that stops the
// screen.
bool LineJudge::Skip(SkipReason reason, std::uint64_t lineNumber, std::size_t candidate,
                     PieceResults& results) const {
    ++results.Counts(candidate).skipped[static_cast<std::size_t>(reason)];
    if (!settings_.recordSkips && !settings_.stopAtFirstSkip) return true;
    ScreenResult& found = results.Findings(candidate);
    found.skippedLines.push_back(SkippedLine{lineNumber, reason});
    if (!settings_.stopAtFirstSkip) return true;
    found.stoppedAtSkip = true;
    return false;
}

}  // namespace screen
