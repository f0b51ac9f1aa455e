// One register line judged against every candidate of a screen.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "screen/judge/candidate_classes.h"
#include "screen/read/cut_line.h"
#include "screen/tally/piece_results.h"
#include "screen/judge/reading_class.h"
#include "screen/judge/reading_preparation.h"
#include "screen/read/register_record.h"
#include "screen/register_screen.h"
#include "screen/typed_mark.h"
#include "screen/judge/unit_rows.h"
#include "screen/judge/unit_walk.h"

namespace engine {
class LoadedTables;
}  // namespace engine

namespace screen {

struct CandidateOutcome;

// Judges single lines against every candidate, counting into the results of
// a piece and its marks; shared by all workers (the judges' rows and the
// preparer's codes fill as they go, safely between threads). A line is
// judged only by the candidates that judge its class; the others' refusals
// are counted by class, once for all of them, unless each skipped line is
// to be kept or may stop the screen: then every candidate looks at every
// line, in order.
class LineJudge {
public:
    LineJudge(const ScreenSettings& settings, const engine::LoadedTables& tables);
    ~LineJudge();

    std::size_t Candidates() const { return screens_.size(); }
    // Which candidates judge which classes of readings, for counting the
    // refusals of the classes' readings taken in (PieceResults::classes).
    const CandidateClasses& Classes() const { return classes_; }

    // Judges the lines of a piece's text in turn, for every candidate, until
    // one stops the screen: false then. `lines` counts the lines passed (the
    // line number of the last), `readings` those not empty. One call a
    // piece, so that no line costs a call of its own.
    bool JudgeLines(std::string_view text, PieceResults& results, MarkTally& marks, std::uint64_t& lines,
                    std::uint64_t& readings) const;
    // Counts a line that no candidate can judge; gives false when that stops
    // the screen.
    bool SkipAll(SkipReason reason, std::uint64_t lineNumber, PieceResults& results,
                 const RegisterRecord* record = nullptr) const;

private:
    struct CandidateScreen;

    // Judges one line that is not empty, as the piece's cutter gives it with
    // its fields found, for every candidate; gives false when it stops the
    // screen. In the loop of JudgeLines, its one caller.
    [[gnu::always_inline]] inline bool Judge(const CutLine& line, std::uint64_t lineNumber, RecordScratch& scratch,
                                             PieceResults& results, MarkTally& marks) const;

    struct Reading {
        const RegisterRecord& record;
        const PreparedReading& prepared;
        UnitWalk walk;  // when a candidate judges its class
        ReadingClass readingClass;
        std::uint64_t lineNumber;
    };

    static std::vector<std::unique_ptr<CandidateScreen>> MakeScreens(const ScreenSettings& settings, UnitRows& rows);
    static std::vector<const Candidate*> CandidatesOf(const std::vector<std::unique_ptr<CandidateScreen>>& screens);
    bool RecordsSkips() const { return settings_.recordSkips || settings_.stopAtFirstSkip; }
    bool JudgeEach(const Reading& reading, PieceResults& results) const;
    [[gnu::always_inline]] bool JudgeFor(std::size_t candidate, const Reading& reading, PieceResults& results) const;
    [[gnu::noinline]] bool Count(std::size_t candidate, const Reading& reading, const CandidateOutcome& outcome,
                                 PieceResults& results) const;
    bool Record(SkipReason reason, std::uint64_t lineNumber, std::size_t candidate, PieceResults& results,
                const RegisterRecord* record) const;
    // With parts: every candidate judges the reading whole where its class
    // allows, and through its parts where the whole is not similar; each
    // candidate's refusals are counted on their own. Gives false when the
    // line stops the screen.
    bool JudgeWithParts(const Reading& reading, bool overlong, PieceResults& results) const;
    enum class PartsGave { Nothing, Settled, Stop };
    PartsGave JudgePartsFor(std::size_t candidate, const Reading& reading, const CandidateOutcome& whole,
                            const TypedMark& name, PieceResults& results) const;
    bool StopBefore(std::size_t candidate, ReadingClass readingClass, PieceResults& results) const;

    const ScreenSettings& settings_;
    RecordReader reader_;
    ReadingPreparer preparer_;
    UnitRows rows_;  // every candidate's table values
    // Candidates are judged by reference, so each stays where it was made.
    std::vector<std::unique_ptr<CandidateScreen>> screens_;
    CandidateClasses classes_;
};

}  // namespace screen
