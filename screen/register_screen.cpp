// Screening a whole register: lines, workers, judgements and counts.
#include "screen/register_screen.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <utility>
#include <variant>

#include "screen/candidate_judge.h"
#include "screen/line_cutter.h"
#include "screen/mark_ranking.h"
#include "screen/reading_preparation.h"
#include "screen/register_line.h"
#include "screen/register_record.h"
#include "screen/typed_mark.h"
#include "screen/worker_pool.h"
#include "engine/loaded_tables.h"
#include "engine/verdict.h"

namespace screen {
namespace {

// Every character gives the judged name at least one byte, and no character
// takes more than four bytes of UTF-8: a longer reading is too long unread.
constexpr std::size_t kLongestUnfoldedReading = 4 * engine::kMaxMarkBytes;
// Folding keeps at least half of the characters (a voicing mark may join the
// kana before it into one), so nothing this long folds into a name; such
// readings are not folded at all.
constexpr std::size_t kLongestFoldedReading = 4096;

constexpr std::size_t kNoChunk = std::numeric_limits<std::size_t>::max();

}  // namespace

struct RegisterScreener::Chunk {
    std::string_view bytes;
    std::uint64_t lines = 0;            // every line, empty ones too
    std::vector<ScreenResult> results;  // one a candidate; line numbers counted within the chunk
    MarkTally marks;
};

// Judges single lines against every candidate; shared by all workers (the
// judges' rows and the preparer's codes fill as they go, safely between
// threads).
class RegisterScreener::LineJudge {
public:
    LineJudge(const ScreenSettings& settings, const engine::LoadedTables& tables)
        : settings_(settings),
          reader_(settings.syntax, settings.encoding, settings.columns),
          preparer_(settings.fold) {
        for (const std::string& typed : settings.candidates) {
            screens_.push_back(std::make_unique<CandidateScreen>(TypeMark(typed, settings.fold), settings.pad, tables));
        }
    }

    std::size_t Candidates() const { return screens_.size(); }

    // Judges one line that is not empty for every candidate; gives false
    // when it stops the screen.
    bool Judge(std::string_view line, std::uint64_t lineNumber, Chunk& chunk) const {
        for (ScreenResult& result : chunk.results) ++result.readingsRead;
        thread_local RecordScratch scratch;
        const auto read = reader_.Read(line, scratch);
        if (const auto* reason = std::get_if<SkipReason>(&read)) return SkipAll(*reason, lineNumber, chunk);
        const RegisterRecord& record = std::get<RegisterRecord>(read);
        chunk.marks.Add(record.id);
        if (settings_.groups) {
            const GroupMatch match = settings_.groups->Match(record.groups);
            for (ScreenResult& result : chunk.results) {
                result.malformedGroupCodes += match.malformed;
                if (!match.shared) ++result.otherGoods;
            }
            if (!match.shared) return true;
        }
        const std::size_t longest = settings_.fold ? kLongestFoldedReading : kLongestUnfoldedReading;
        const bool overlong = record.reading.size() > longest;
        const PreparedReading prepared = overlong ? PreparedReading{} : preparer_.Prepare(record.reading);
        bool goesOn = true;
        for (std::size_t c = 0; c < screens_.size() && goesOn; ++c) {
            ScreenResult& result = chunk.results[c];
            goesOn = overlong ? Skip(SkipReasonFor(screens_[c]->tooLong), lineNumber, result)
                              : JudgeFor(*screens_[c], record, prepared, lineNumber, result);
        }
        return goesOn;
    }

    // Counts a line that no candidate can judge; gives false when that stops
    // the screen.
    bool SkipAll(SkipReason reason, std::uint64_t lineNumber, Chunk& chunk) const {
        bool goesOn = true;
        for (ScreenResult& result : chunk.results) goesOn = Skip(reason, lineNumber, result) && goesOn;
        return goesOn;
    }

private:
    // One candidate with its judge, made once for the screen.
    struct CandidateScreen {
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

    bool JudgeFor(const CandidateScreen& screen, const RegisterRecord& record, const PreparedReading& prepared,
                  std::uint64_t lineNumber, ScreenResult& result) const {
        const std::string_view reading = prepared.Mark();
        const CandidateOutcome outcome = screen.judge.Judge(prepared);
        if (outcome.kind == CandidateOutcome::Kind::Failed) {
            result.tableFailure = TableFailure{lineNumber, screen.judge.FailureMessage(outcome)};
            return false;
        }
        if (outcome.kind == CandidateOutcome::Kind::Rejected) {
            return Skip(SkipReasonFor(outcome.rejection), lineNumber, result);
        }
        ++result.judged;
        const bool similar = engine::VerdictIsSimilar(outcome.TPlusN());
        if (similar) {
            ++result.similar;
            result.similarMarks.Add(record.id);
        }
        if (similar || settings_.keepAll) {
            const auto [mark1, mark2] = screen.judge.JudgedNames(outcome, reading);
            result.readings.Add(lineNumber, record.id, record.reading, mark1, mark2, outcome.valueN, outcome.valueT);
        }
        return true;
    }

    // Counts a line that cannot be judged; gives false when that stops the
    // screen.
    bool Skip(SkipReason reason, std::uint64_t lineNumber, ScreenResult& result) const {
        ++result.skipped[static_cast<std::size_t>(reason)];
        if (settings_.recordSkips || settings_.stopAtFirstSkip) {
            result.skippedLines.push_back(SkippedLine{lineNumber, reason});
        }
        if (!settings_.stopAtFirstSkip) return true;
        result.stoppedAtSkip = true;
        return false;
    }

    const ScreenSettings& settings_;
    RecordReader reader_;
    ReadingPreparer preparer_;
    // Candidates are judged by reference, so each stays where it was made.
    std::vector<std::unique_ptr<CandidateScreen>> screens_;
};

RegisterScreener::RegisterScreener(const ScreenSettings& settings,
                                   const engine::LoadedTables& tables, std::size_t chunkBytes)
    : settings_(settings),
      chunkBytes_(std::max<std::size_t>(chunkBytes, 1)),
      judge_(std::make_unique<LineJudge>(settings_, tables)),
      pool_(std::make_unique<WorkerPool>(WorkerCount(settings.threads))) {
    results_.marks = MarkTally(settings.markMemory);
    results_.candidates.resize(judge_->Candidates());
    for (ScreenResult& result : results_.candidates) result.similarMarks = MarkTally(settings.markMemory);
}

RegisterScreener::~RegisterScreener() = default;

// The register's first bytes lose a UTF-8 byte order mark and, in a register
// with a header row, the header line, which is counted as a line but not
// screened.
std::string_view RegisterScreener::WithoutHeader(std::string_view lines) {
    if (started_) return lines;
    started_ = true;
    if (settings_.encoding == TextEncoding::Utf8) lines = WithoutByteOrderMark(lines);
    if (!settings_.header) return lines;
    const std::size_t header = FirstLineLength(lines);
    linesBefore_ = 1;
    linesDone_.fetch_add(1, std::memory_order_relaxed);
    return lines.substr(header);
}

std::size_t RegisterScreener::ByteOrderMarkBefore(std::string_view lines) const {
    if (started_ || settings_.encoding != TextEncoding::Utf8) return 0;
    return lines.size() - WithoutByteOrderMark(lines).size();
}

void RegisterScreener::Feed(std::string_view lines) {
    if (Stopped() || lines.empty()) return;
    lines = WithoutHeader(lines);
    std::vector<Chunk> chunks;
    while (!lines.empty()) {
        std::size_t end = std::min(chunkBytes_, lines.size());
        // An LF right at the cut belongs to the CR before it.
        if (end < lines.size()) end += FirstLineLength(lines.substr(end));
        Chunk& chunk = chunks.emplace_back();
        chunk.bytes = lines.substr(0, end);
        chunk.marks = MarkTally(settings_.markMemory);
        chunk.marks.ReadsFrom(chunk.bytes);
        chunk.results.resize(judge_->Candidates());
        for (ScreenResult& result : chunk.results) {
            result.similarMarks = MarkTally(settings_.markMemory);
            result.similarMarks.ReadsFrom(chunk.bytes);
        }
        lines.remove_prefix(end);
    }

    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> firstStop{kNoChunk};
    pool_->RunOnAll([&](unsigned) {
        for (std::size_t c = next++; c < chunks.size(); c = next++) {
            // Nothing after a stop is needed.
            if (c > firstStop.load()) continue;
            Chunk& chunk = chunks[c];
            LineCutter cutter(chunk.bytes);
            for (std::string_view line; cutter.Next(line);) {
                ++chunk.lines;
                if (line.empty()) continue;
                if (!judge_->Judge(line, chunk.lines, chunk)) {
                    std::size_t stop = firstStop.load();
                    while (c < stop && !firstStop.compare_exchange_weak(stop, c)) {
                    }
                    break;
                }
            }
            linesDone_.fetch_add(chunk.lines, std::memory_order_relaxed);
        }
    });
    Merge(chunks);
}

void RegisterScreener::Merge(std::vector<Chunk>& chunks) {
    for (Chunk& chunk : chunks) {
        const std::uint64_t offset = linesBefore_;
        linesBefore_ += chunk.lines;
        results_.marks.Merge(std::move(chunk.marks));
        for (std::size_t c = 0; c < chunk.results.size(); ++c) {
            ScreenResult& part = chunk.results[c];
            ScreenResult& whole = results_.candidates[c];
            whole.readingsRead += part.readingsRead;
            whole.judged += part.judged;
            whole.similar += part.similar;
            whole.otherGoods += part.otherGoods;
            whole.malformedGroupCodes += part.malformedGroupCodes;
            whole.similarMarks.Merge(std::move(part.similarMarks));
            for (std::size_t r = 0; r < kSkipReasonCount; ++r) whole.skipped[r] += part.skipped[r];
            for (SkippedLine& skipped : part.skippedLines) skipped.line += offset;
            whole.readings.Append(part.readings, offset);
            std::move(part.skippedLines.begin(), part.skippedLines.end(), std::back_inserter(whole.skippedLines));
            if (part.tableFailure) {
                whole.tableFailure = part.tableFailure;
                whole.tableFailure->line += offset;
            }
            whole.stoppedAtSkip = part.stoppedAtSkip;
            stopped_ = stopped_ || whole.Stopped();
            KeepBest(whole);
        }
        if (stopped_) break;
    }
}

// Trims a candidate's kept readings to those of the best marks once they are
// twice as many, so that trimming costs little per reading and memory stays
// within twice the number asked for, beside one block's readings. A reading
// that is not among them now never will be: later lines only add rivals, and
// a later reading of its mark is kept on its own merits.
void RegisterScreener::KeepBest(ScreenResult& result) const {
    if (!settings_.keepBest) return;
    const std::size_t best = *settings_.keepBest;
    if (result.readings.size() / 2 <= best) return;
    std::vector<std::uint32_t> kept = RankMarks(result.readings, best);
    // The rest of the screen and the ranking read them in register order.
    std::sort(kept.begin(), kept.end());
    KeptReadings trimmed;
    for (const std::uint32_t place : kept) {
        const KeptRecord& r = result.readings.Record(place);
        trimmed.Add(r.line, r.Id(), r.Reading(), r.Mark1(), r.Mark2(), r.valueN, r.valueT);
    }
    result.readings = std::move(trimmed);
}

void RegisterScreener::FeedOverlongLine() {
    if (Stopped()) return;
    started_ = true;
    std::vector<Chunk> chunks(1);
    chunks[0].lines = 1;
    chunks[0].results.resize(judge_->Candidates());
    for (ScreenResult& result : chunks[0].results) ++result.readingsRead;
    judge_->SkipAll(SkipReason::LineTooLong, 1, chunks[0]);
    linesDone_.fetch_add(1, std::memory_order_relaxed);
    Merge(chunks);
}

RegisterResults RegisterScreener::Finish() {
    results_.marks.Seal(pool_.get());
    for (ScreenResult& result : results_.candidates) result.similarMarks.Seal();
    return std::move(results_);
}

RegisterResults ScreenRegister(std::string_view registerBytes, const ScreenSettings& settings,
                               const engine::LoadedTables& tables, std::size_t chunkBytes) {
    RegisterScreener screener(settings, tables, chunkBytes);
    screener.Feed(registerBytes);
    return screener.Finish();
}

}  // namespace screen
