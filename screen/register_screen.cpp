// Screening a whole register: lines, workers, judgements and counts.
#include "screen/register_screen.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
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
#include "screen/soundless_characters.h"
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
// kana before it into one) that carry sound, so nothing with this many bytes
// of them folds into a name; such readings are not folded at all.
constexpr std::size_t kLongestFoldedReading = 4096;

constexpr std::uint64_t kNoChunk = std::numeric_limits<std::uint64_t>::max();

}  // namespace

struct RegisterScreener::Chunk {
    std::string_view bytes;
    bool overlong = false;              // stands for one line too long to keep
    bool done = false;                  // judged, or passed over after a stop
    std::uint64_t lines = 0;            // every line, empty ones too
    std::vector<ScreenResult> results;  // one a candidate; line numbers counted within the chunk
    MarkTally marks;
};

// The pieces between the feeding thread and the workers. Pieces are
// numbered in register order from the first fed; those not yet merged wait
// here, whether queued, being judged or judged (a deque: taking from the
// front and adding at the back leave the others where they are).
struct RegisterScreener::Flow {
    std::mutex mutex;
    std::condition_variable ready;   // a piece queued, the feed closed, or a failure
    std::condition_variable mergedMore;  // pieces merged, or a failure
    std::deque<Chunk> pieces;
    std::uint64_t first = 0;         // the number of pieces.front(): all before it are merging or merged
    std::uint64_t merged = 0;        // pieces merged, from the first
    std::uint64_t taken = 0;         // pieces handed to a worker, from the first
    std::uint64_t firstStop = kNoChunk;  // the first piece that stopped the screen
    bool merging = false;            // a worker is merging; others leave it to that one
    bool closed = false;
    std::exception_ptr failure;

    std::uint64_t Queued() const { return first + pieces.size(); }
    bool Waiting() const { return taken < Queued(); }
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
        // Folding leaves nothing of a reading that carries no sound.
        if (settings_.fold && SoundlessPrefixLength(record.reading) == record.reading.size()) {
            return SkipAll(SkipReason::NoReading, lineNumber, chunk);
        }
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
        const bool overlong = record.reading.size() > longest &&
                              (!settings_.fold || SoundingBytes(record.reading, longest) > longest);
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
      pool_(std::make_unique<WorkerPool>(WorkerCount(settings.threads))),
      flow_(std::make_unique<Flow>()) {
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
    Submit(lines);
    Work(false);
}

std::uint64_t RegisterScreener::Submit(std::string_view lines) {
    if (Stopped() || lines.empty()) return Queue({}, false);
    lines = WithoutHeader(lines);
    std::uint64_t ticket = 0;
    while (!lines.empty()) {
        std::size_t end = std::min(chunkBytes_, lines.size());
        // An LF right at the cut belongs to the CR before it.
        if (end < lines.size()) end += FirstLineLength(lines.substr(end));
        ticket = Queue(lines.substr(0, end), false);
        lines.remove_prefix(end);
    }
    return ticket;
}

std::uint64_t RegisterScreener::SubmitOverlongLine() {
    if (Stopped()) return Queue({}, false);
    started_ = true;
    return Queue({}, true);
}

// Queues one piece (none for empty bytes that stand for no line) and gives
// the ticket of all queued so far.
std::uint64_t RegisterScreener::Queue(std::string_view bytes, bool overlong) {
    std::lock_guard lock(flow_->mutex);
    if (bytes.empty() && !overlong) return flow_->Queued();
    Chunk& chunk = flow_->pieces.emplace_back();
    chunk.bytes = bytes;
    chunk.overlong = overlong;
    const auto pieceTally = [&] {
        MarkTally tally(settings_.markMemory);
        tally.ReadsFrom(bytes);
        return tally;
    };
    chunk.marks = pieceTally();
    chunk.results.resize(judge_->Candidates());
    for (ScreenResult& result : chunk.results) result.similarMarks = pieceTally();
    flow_->ready.notify_one();
    return flow_->Queued();
}

void RegisterScreener::WaitMerged(std::uint64_t ticket) {
    std::unique_lock lock(flow_->mutex);
    flow_->mergedMore.wait(lock, [&] { return flow_->merged >= ticket || flow_->failure; });
}

void RegisterScreener::JudgeQueued() { Work(false); }

void RegisterScreener::Serve() { Work(true); }

void RegisterScreener::CloseFeed() {
    {
        std::lock_guard lock(flow_->mutex);
        flow_->closed = true;
    }
    flow_->ready.notify_all();
}

// Every worker judges pieces until none is queued (and, `untilClosed`, the
// feed is closed); all that was taken is merged when it returns. Fed at
// once, the pieces are merged after all are judged, by the calling thread:
// the workers then never stop to merge, and no bytes wait to be let go.
void RegisterScreener::Work(bool untilClosed) {
    pool_->RunOnAll([&](unsigned) { ServePieces(untilClosed); });
    std::unique_lock lock(flow_->mutex);
    if (!untilClosed) MergeDone(lock);
    if (flow_->failure) std::rethrow_exception(flow_->failure);
}

void RegisterScreener::ServePieces(bool untilClosed) {
    Flow& flow = *flow_;
    std::unique_lock lock(flow.mutex);
    for (;;) {
        flow.ready.wait(lock, [&] { return flow.Waiting() || flow.closed || !untilClosed || flow.failure; });
        if (flow.failure || !flow.Waiting()) return;
        const std::uint64_t number = flow.taken++;
        Chunk& chunk = flow.pieces[number - flow.first];
        // Nothing after a stop is needed.
        const bool needed = number < flow.firstStop;
        lock.unlock();
        try {
            if (needed) JudgeChunk(chunk);
        } catch (...) {
            lock.lock();
            Fail(std::current_exception());
            return;
        }
        lock.lock();
        chunk.done = true;
        const bool stops = std::any_of(chunk.results.begin(), chunk.results.end(),
                                       [](const ScreenResult& result) { return result.Stopped(); });
        if (stops) flow.firstStop = std::min(flow.firstStop, number);
        if (untilClosed && !flow.merging) MergeDone(lock);
    }
}

// Keeps the first failure (the lock held), stops the screen and wakes every
// waiter, so that the caller can throw it again.
void RegisterScreener::Fail(std::exception_ptr failure) {
    Flow& flow = *flow_;
    if (!flow.failure) flow.failure = std::move(failure);
    stopped_ = true;
    flow.ready.notify_all();
    flow.mergedMore.notify_all();
}

void RegisterScreener::JudgeChunk(Chunk& chunk) {
    if (chunk.overlong) {
        chunk.lines = 1;
        for (ScreenResult& result : chunk.results) ++result.readingsRead;
        judge_->SkipAll(SkipReason::LineTooLong, 1, chunk);
    } else {
        LineCutter cutter(chunk.bytes);
        for (std::string_view line; cutter.Next(line);) {
            ++chunk.lines;
            if (line.empty()) continue;
            if (!judge_->Judge(line, chunk.lines, chunk)) break;
        }
    }
    linesDone_.fetch_add(chunk.lines, std::memory_order_relaxed);
}

// Merges the judged pieces at the front, in order, until one is not judged
// yet; the worker that judges that one goes on from there. The lock is let
// go while a piece is merged, so that the others can take pieces meanwhile.
void RegisterScreener::MergeDone(std::unique_lock<std::mutex>& lock) {
    Flow& flow = *flow_;
    flow.merging = true;
    while (!flow.pieces.empty() && flow.pieces.front().done && !flow.failure) {
        Chunk chunk = std::move(flow.pieces.front());
        flow.pieces.pop_front();
        ++flow.first;
        lock.unlock();
        try {
            if (!stopped_) Merge(chunk);
        } catch (...) {
            lock.lock();
            Fail(std::current_exception());
            break;
        }
        lock.lock();
        ++flow.merged;
        flow.mergedMore.notify_all();
    }
    flow.merging = false;
    flow.mergedMore.notify_all();
}

void RegisterScreener::Merge(Chunk& chunk) {
    const std::uint64_t offset = linesBefore_;
    linesBefore_ += chunk.lines;
    results_.marks.Merge(std::move(chunk.marks));
    bool stops = false;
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
        whole.readings.Adopt(std::move(part.readings), offset);
        std::move(part.skippedLines.begin(), part.skippedLines.end(), std::back_inserter(whole.skippedLines));
        if (part.tableFailure) {
            whole.tableFailure = part.tableFailure;
            whole.tableFailure->line += offset;
        }
        whole.stoppedAtSkip = part.stoppedAtSkip;
        stops = stops || whole.Stopped();
        KeepBest(whole);
    }
    if (stops) stopped_ = true;
}

// Trims a candidate's kept readings to those of the best marks once they are
// twice as many, so that trimming costs little per reading and memory stays
// within twice the number asked for, beside one piece's readings. A reading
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

RegisterResults RegisterScreener::Finish() {
    Work(false);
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
