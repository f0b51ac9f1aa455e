// One register line judged against every candidate of a screen.
#include "screen/judge/line_judge.h"

#include <optional>
#include <string>
#include <variant>

#include "engine/loaded_tables.h"
#include "engine/mark_check.h"
#include "engine/verdict.h"
#include "screen/judge/candidate_judge.h"
#include "screen/read/line_cutter.h"
#include "screen/judge/part_judgement.h"
#include "screen/soundless_characters.h"
#include "screen/typed_mark.h"
#include "platform/core/thread_scratch.h"

namespace screen {
namespace {

// Every character gives the judged name at least one byte, and no character
// takes more than four bytes of UTF-8: a longer reading is too long unread.
constexpr std::size_t kLongestUnfoldedReading = 4 * engine::kMaxMarkBytes;
// Folding keeps at least half of the characters (a voicing mark may join the
// kana before it into one) that carry sound, so nothing with this many bytes
// of them folds into a name; such readings are not folded at all.
constexpr std::size_t kLongestFoldedReading = 4096;

// At most `limit` bytes of a UTF-8 text, not cut inside a character.
std::string Utf8Prefix(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return std::string(text);
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return std::string(text.substr(0, end));
}

}  // namespace

// One candidate with its judge, made once for the screen.
struct LineJudge::CandidateScreen {
    CandidateScreen(const TypedMark& typed, bool pad, bool parts, UnitRows& rows)
        : candidate(typed, pad),
          judge(candidate, rows),
          partJudge(parts ? std::make_unique<PartJudge>(candidate, judge, rows) : nullptr) {}

    Candidate candidate;
    CandidateJudge judge;
    std::unique_ptr<PartJudge> partJudge;  // when parts are judged
};

std::vector<std::unique_ptr<LineJudge::CandidateScreen>> LineJudge::MakeScreens(const ScreenSettings& settings,
                                                                               UnitRows& rows) {
    std::vector<std::unique_ptr<CandidateScreen>> screens;
    for (const std::string& typed : settings.candidates) {
        screens.push_back(
            std::make_unique<CandidateScreen>(TypeMark(typed, settings.fold), settings.pad, settings.parts, rows));
    }
    return screens;
}

std::vector<const Candidate*> LineJudge::CandidatesOf(const std::vector<std::unique_ptr<CandidateScreen>>& screens) {
    std::vector<const Candidate*> candidates;
    for (const auto& screen : screens) candidates.push_back(&screen->candidate);
    return candidates;
}

LineJudge::LineJudge(const ScreenSettings& settings, const engine::LoadedTables& tables)
    : settings_(settings),
      reader_(settings.syntax, settings.encoding, settings.columns),
      preparer_(settings.fold),
      rows_([&tables](std::string_view first, std::string_view second, int length) {
          return tables.Lookup(first, second, length);
      }),
      screens_(MakeScreens(settings, rows_)),
      classes_(CandidatesOf(screens_)) {}

LineJudge::~LineJudge() = default;

bool LineJudge::JudgeLines(std::string_view text, PieceResults& results, MarkTally& marks, std::uint64_t& lines,
                           std::uint64_t& readings) const {
    // A worker's buffers for the lines that need them (converted, unquoted).
    static platform::ThreadScratch<RecordScratch> scratches;
    RecordScratch& scratch = scratches.Get();
    LineCutter cutter(text, settings_.syntax);
    bool goesOn = true;
    for (CutLine line; goesOn && cutter.Next(line);) {
        ++lines;
        if (line.text.empty()) continue;
        ++readings;
        goesOn = Judge(line, lines, scratch, results, marks);
    }
    return goesOn;
}

bool LineJudge::Judge(const CutLine& line, std::uint64_t lineNumber, RecordScratch& scratch, PieceResults& results,
                      MarkTally& marks) const {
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
    if (!overlong && prepared.size == 0) return SkipAll(SkipReason::NoReading, lineNumber, results, &record);
    const ReadingClass readingClass = overlong ? kTooLongClass : ClassOf(prepared);
    const std::span<const std::uint32_t> judging = classes_.Judging(readingClass);
    if (settings_.parts) {
        const Reading reading{record, prepared, judging.empty() ? UnitWalk{} : WalkFromEnd(prepared.Mark()),
                              readingClass, lineNumber};
        return JudgeWithParts(reading, overlong, results);
    }
    // Most readings are of a class that no candidate judges: counted, they
    // are done, unless each candidate keeps the lines it skips.
    if (judging.empty() && !RecordsSkips()) {
        ++results.classes[readingClass];
        return true;
    }
    // Only the candidates that judge the reading's class look at it, all on
    // its one walk.
    const Reading reading{record, prepared, judging.empty() ? UnitWalk{} : WalkFromEnd(prepared.Mark()),
                          readingClass, lineNumber};
    if (RecordsSkips()) return JudgeEach(reading, results);
    for (const std::uint32_t c : judging) {
        if (!JudgeFor(c, reading, results)) return StopBefore(c, reading.readingClass, results);
    }
    ++results.classes[reading.readingClass];
    return true;
}

bool LineJudge::SkipAll(SkipReason reason, std::uint64_t lineNumber, PieceResults& results,
                        const RegisterRecord* record) const {
    bool goesOn = true;
    if (RecordsSkips()) {
        for (std::size_t c = 0; c < results.Candidates(); ++c) {
            goesOn = Record(reason, lineNumber, c, results, record) && goesOn;
        }
    }
    ++results.classes[SkippedClass(reason)];
    return goesOn;
}

// Every candidate in order, each skipped line kept; a skip or a failure
// that stops the screen leaves the candidates after it without the line.
bool LineJudge::JudgeEach(const Reading& reading, PieceResults& results) const {
    for (std::size_t c = 0; c < screens_.size(); ++c) {
        const std::optional<SkipReason> refusal = classes_.RefusalOf(c, reading.readingClass);
        if (!refusal) {
            if (!JudgeFor(c, reading, results)) return StopBefore(c, reading.readingClass, results);
        } else if (!Record(*refusal, reading.lineNumber, c, results, &reading.record)) {
            return StopBefore(c + 1, reading.readingClass, results);
        }
    }
    ++results.classes[reading.readingClass];
    return true;
}

// A candidate that judges the reading's class counts what it gives itself.
// Nearly every reading is judged and leaves nothing but the count, in line;
// the rest is counted out of the way.
inline bool LineJudge::JudgeFor(std::size_t candidate, const Reading& reading, PieceResults& results) const {
    const CandidateScreen& screen = *screens_[candidate];
    const CandidateOutcome outcome = screen.judge.JudgeOfClass(reading.prepared, reading.walk);
    if (outcome.kind == CandidateOutcome::Kind::Judged && !engine::VerdictIsSimilar(outcome.TPlusN()) &&
        !settings_.keepAll) {
        ++results.Counts(candidate).judged;
        return true;
    }
    return Count(candidate, reading, outcome, results);
}

bool LineJudge::Count(std::size_t candidate, const Reading& reading, const CandidateOutcome& outcome,
                      PieceResults& results) const {
    const CandidateScreen& screen = *screens_[candidate];
    if (outcome.kind == CandidateOutcome::Kind::Failed) {
        results.Findings(candidate).tableFailure =
            TableFailure{reading.lineNumber, screen.judge.FailureMessage(outcome)};
        return false;
    }
    if (outcome.kind == CandidateOutcome::Kind::Rejected) {
        const SkipReason reason = SkipReasonFor(outcome.rejection);
        results.CountRefusal(candidate, reason);
        return !RecordsSkips() || Record(reason, reading.lineNumber, candidate, results, &reading.record);
    }
    PieceCounts& counts = results.Counts(candidate);
    ++counts.judged;
    const bool similar = engine::VerdictIsSimilar(outcome.TPlusN());
    if (similar) ++counts.similar;
    if (!similar && !settings_.keepAll) return true;
    ScreenResult& found = results.Findings(candidate);
    const RegisterRecord& record = reading.record;
    if (similar) found.similarMarks.Add(record.id);
    const auto [mark1, mark2] = screen.judge.JudgedNames(outcome, reading.prepared.Mark());
    found.readings.Add(reading.lineNumber, record.id, record.reading, mark1, mark2, outcome.valueN, outcome.valueT);
    return true;
}

// Keeps a skipped line of one candidate; gives false when that stops the
// screen. Only when skipped lines are kept or stop the screen.
bool LineJudge::Record(SkipReason reason, std::uint64_t lineNumber, std::size_t candidate, PieceResults& results,
                       const RegisterRecord* record) const {
    ScreenResult& found = results.Findings(candidate);
    if (found.skippedLines.size() >= settings_.skippedLinesKept && !settings_.stopAtFirstSkip) {
        ++found.skippedLinesBeyond;
        return true;
    }
    SkippedLine& skipped = found.skippedLines.emplace_back(SkippedLine{lineNumber, reason, {}, {}});
    if (record) {
        skipped.id = Utf8Prefix(record->id, kShownSkippedText);
        skipped.reading = Utf8Prefix(record->reading, kShownSkippedText);
    }
    if (!settings_.stopAtFirstSkip) return true;
    found.stoppedAtSkip = true;
    return false;
}

// The line that stops the screen is not counted by its class: the
// candidates before `end` that refuse its class count it one by one, those
// from `end` on not at all, as the screen ends before them. Gives false.
bool LineJudge::StopBefore(std::size_t end, ReadingClass readingClass, PieceResults& results) const {
    for (std::size_t c = 0; c < end; ++c) {
        if (const std::optional<SkipReason> refusal = classes_.RefusalOf(c, readingClass)) {
            results.CountRefusal(c, *refusal);
        }
    }
    return false;
}

bool LineJudge::JudgeWithParts(const Reading& reading, bool overlong, PieceResults& results) const {
    // The judged name whole: what the preparer made, unless that was cut.
    const bool cut = overlong || reading.prepared.size > engine::kMaxMarkBytes;
    const TypedMark name = cut ? TypeMark(reading.record.reading, settings_.fold)
                               : TypedMark{std::string(reading.prepared.Mark()), reading.prepared.text};
    for (std::size_t c = 0; c < screens_.size(); ++c) {
        const std::optional<SkipReason> refusal = classes_.RefusalOf(c, reading.readingClass);
        CandidateOutcome whole;
        if (!refusal) whole = screens_[c]->judge.JudgeOfClass(reading.prepared, reading.walk);
        const bool judged = whole.kind == CandidateOutcome::Kind::Judged;
        if (!refusal && (whole.kind == CandidateOutcome::Kind::Failed ||
                         (judged && engine::VerdictIsSimilar(whole.TPlusN())))) {
            if (!Count(c, reading, whole, results)) return false;
            continue;
        }
        const PartsGave parts = JudgePartsFor(c, reading, whole, name, results);
        if (parts == PartsGave::Stop) return false;
        if (parts == PartsGave::Settled) continue;
        if (!refusal) {
            if (!Count(c, reading, whole, results)) return false;
            continue;
        }
        results.CountRefusal(c, *refusal);
        if (RecordsSkips() && !Record(*refusal, reading.lineNumber, c, results, &reading.record)) return false;
    }
    return true;
}

// The parts of a reading whose whole is not similar, or was refused. They
// settle the reading when it is judged through a part (its whole refused)
// or similar in one (its whole judged); what a part leaves is then counted
// and kept here. A table failure is kept, and stops the screen.
LineJudge::PartsGave LineJudge::JudgePartsFor(std::size_t candidate, const Reading& reading,
                                              const CandidateOutcome& whole, const TypedMark& name,
                                              PieceResults& results) const {
    const CandidateScreen& screen = *screens_[candidate];
    const PartOutcome part = screen.partJudge->Judge(name.mark, name.text, !settings_.keepAll);
    if (part.runsRefused != 0) results.Findings(candidate).partsRefused += part.runsRefused;
    if (part.outcome.kind == CandidateOutcome::Kind::Failed) {
        results.Findings(candidate).tableFailure =
            TableFailure{reading.lineNumber, part.judge->FailureMessage(part.outcome)};
        return PartsGave::Stop;
    }
    if (part.runsJudged == 0) return PartsGave::Nothing;
    const bool wholeJudged = whole.kind == CandidateOutcome::Kind::Judged;
    const bool similar = engine::VerdictIsSimilar(part.outcome.TPlusN());
    if (wholeJudged && !similar) return PartsGave::Nothing;
    ScreenResult& found = results.Findings(candidate);
    if (wholeJudged) ++results.Counts(candidate).judged;
    else ++found.judgedThroughParts;
    if (similar) ++found.similarThroughParts;
    if (!similar && !settings_.keepAll) return PartsGave::Settled;
    const auto [mark1, mark2] = screen.partJudge->JudgedNames(part, name.mark);
    const RegisterRecord& record = reading.record;
    found.readings.Add(reading.lineNumber, record.id, record.reading, mark1, mark2, part.outcome.valueN,
                       part.outcome.valueT, part.finding);
    return PartsGave::Settled;
}

}  // namespace screen
