// The pieces of a screen: lines queued, judged by the workers, merged in order.
#include "screen/register_screener.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <iterator>
#include <limits>
#include <mutex>
#include <optional>
#include <utility>

#include "screen/line_cutter.h"
#include "screen/line_judge.h"
#include "screen/mark_ranking.h"
#include "screen/piece_results.h"
#include "screen/register_line.h"
#include "screen/worker_pool.h"

namespace screen {
namespace {

constexpr std::uint64_t kNoChunk = std::numeric_limits<std::uint64_t>::max();

}  // namespace

// Each on cache lines of its own: the pieces lie side by side, and the
// workers that judge them write into them all the time.
struct alignas(kApartBytes) RegisterScreener::Chunk {
    std::string_view bytes;
    bool overlong = false;    // stands for one line too long to keep
    std::uint64_t lines = 0;  // every line, empty ones too
    // Made by the worker that judges the piece, in memory of its own.
    std::optional<PieceResults> results;
    MarkTally marks;
};

// The pieces between the feeding thread and the workers. Pieces are
// numbered in register order from the first fed; those not yet merged wait
// here, whether queued, being judged or judged (a deque: taking from the
// front and adding at the back leave the others where they are).
struct RegisterScreener::Flow {
    std::mutex mutex;
    std::condition_variable ready;  // a piece queued, or the feed closed
    std::deque<Chunk> pieces;
    std::uint64_t first = 0;  // the number of pieces.front(): all before it are merged
    std::uint64_t taken = 0;  // pieces handed to a worker, from the first
    // The first piece whose lines are not wanted: after one that stopped
    // the screen, or from where the screen was asked to stop, or all after
    // a failure. Those are passed over unjudged.
    std::uint64_t firstUnneeded = kNoChunk;
    bool stopped = false;    // nothing more is queued
    bool cancelled = false;  // stopped on request
    bool closed = false;

    std::uint64_t Queued() const { return first + pieces.size(); }
    bool Waiting() const { return taken < Queued(); }
};

RegisterScreener::RegisterScreener(const ScreenSettings& settings, const engine::LoadedTables& tables,
                                   ScreenObserver* observer)
    : settings_(settings),
      observer_(observer),
      judge_(std::make_unique<LineJudge>(settings_, tables)),
      ownWorkers_(settings.workers ? nullptr : std::make_unique<WorkerPool>(WorkerCount(settings.threads))),
      workers_(settings.workers ? *settings.workers : *ownWorkers_),
      flow_(std::make_unique<Flow>()),
      merging_([this](std::uint64_t number) { return Complete(number); }),
      headerDue_(settings.header) {
    settings_.chunkBytes = std::max<std::size_t>(settings_.chunkBytes, 1);
    results_.marks = MarkTally(settings.markMemory);
    results_.candidates.resize(judge_->Candidates());
    for (ScreenResult& result : results_.candidates) result.similarMarks = MarkTally(settings.markMemory);
}

RegisterScreener::~RegisterScreener() = default;

std::uint64_t RegisterScreener::Submit(const RegisterLines& lines) {
    std::string_view whole = lines.whole;
    bool overlong = lines.overlongLineFirst;
    // The header row is the first line, whole or too long to keep.
    if (headerDue_ && (overlong || !whole.empty())) {
        headerDue_ = false;
        if (!overlong) whole.remove_prefix(FirstLineLength(whole));
        overlong = false;
        linesBefore_ = 1;
        linesDone_.fetch_add(1, std::memory_order_relaxed);
    }
    if (overlong) Queue({}, true);
    while (!whole.empty()) {
        std::size_t end = std::min(settings_.chunkBytes, whole.size());
        // An LF right at the cut belongs to the CR before it.
        if (end < whole.size()) end += FirstLineLength(whole.substr(end));
        Queue(whole.substr(0, end), false);
        whole.remove_prefix(end);
    }
    std::lock_guard lock(flow_->mutex);
    return flow_->Queued();
}

// Queues one piece, unless the screen has stopped.
void RegisterScreener::Queue(std::string_view bytes, bool overlong) {
    std::lock_guard lock(flow_->mutex);
    if (flow_->stopped) return;
    Chunk& chunk = flow_->pieces.emplace_back();
    chunk.bytes = bytes;
    chunk.overlong = overlong;
    flow_->ready.notify_one();
}

bool RegisterScreener::WaitMerged(std::uint64_t ticket) { return merging_.WaitCompleted(ticket); }

void RegisterScreener::JudgeQueued() { Work(false); }

void RegisterScreener::Serve() { Work(true); }

void RegisterScreener::CloseFeed() {
    {
        std::lock_guard lock(flow_->mutex);
        flow_->closed = true;
    }
    flow_->ready.notify_all();
}

bool RegisterScreener::WantsMore() {
    std::lock_guard lock(flow_->mutex);
    StopIfRequested();
    return !flow_->stopped;
}

// Every worker judges pieces until none is queued (and, `untilClosed`, the
// feed is closed); all that was taken is merged when it returns.
void RegisterScreener::Work(bool untilClosed) {
    workers_.RunOnAll([&](unsigned) { ServePieces(untilClosed); });
    merging_.ThrowFailure();
}

void RegisterScreener::ServePieces(bool untilClosed) {
    Flow& flow = *flow_;
    std::unique_lock lock(flow.mutex);
    for (;;) {
        flow.ready.wait(lock, [&] { return flow.Waiting() || flow.closed || !untilClosed; });
        if (!flow.Waiting()) return;
        StopIfRequested();
        const std::uint64_t number = flow.taken++;
        Chunk& chunk = flow.pieces[number - flow.first];
        const bool needed = number < flow.firstUnneeded;
        lock.unlock();
        bool stops = false;
        try {
            if (needed) stops = !JudgeChunk(chunk);
        } catch (...) {
            Fail(std::current_exception());
        }
        lock.lock();
        if (stops) {
            flow.firstUnneeded = std::min(flow.firstUnneeded, number + 1);
            flow.stopped = true;
        }
        // The lock is let go while merging, so that the others can take
        // pieces meanwhile.
        lock.unlock();
        merging_.Finished(number);
        lock.lock();
    }
}

// Asks the observer (the lock held, so one worker at a time) whether to stop;
// if so, what no worker has taken yet is passed over.
void RegisterScreener::StopIfRequested() {
    Flow& flow = *flow_;
    if (!observer_ || flow.cancelled || !observer_->StopRequested()) return;
    flow.cancelled = true;
    flow.stopped = true;
    flow.firstUnneeded = std::min(flow.firstUnneeded, flow.taken);
}

// Stops the screen for good and wakes every waiter, so that the caller can
// throw the failure again.
void RegisterScreener::Fail(std::exception_ptr failure) {
    {
        std::lock_guard lock(flow_->mutex);
        flow_->firstUnneeded = 0;
        flow_->stopped = true;
    }
    flow_->ready.notify_all();
    merging_.Fail(std::move(failure));
}

// Judges a piece's lines; gives false when one stops the screen.
// Judges a piece's lines; gives false when one stops the screen. Lines
// are counted once for the piece, not once a line and candidate.
bool RegisterScreener::JudgeChunk(Chunk& chunk) {
    chunk.marks = MarkTally(settings_.markMemory);
    chunk.marks.ReadsFrom(chunk.bytes);
    PieceResults& results = chunk.results.emplace(judge_->Candidates(), chunk.bytes, settings_.markMemory);
    bool goesOn = true;
    std::uint64_t lines = 0;
    std::uint64_t readings = 0;
    if (chunk.overlong) {
        lines = readings = 1;
        goesOn = judge_->SkipAll(SkipReason::LineTooLong, 1, results);
    } else {
        LineCutter cutter(chunk.bytes);
        for (std::string_view line; goesOn && cutter.Next(line);) {
            ++lines;
            if (line.empty()) continue;
            ++readings;
            goesOn = judge_->Judge(line, lines, results, chunk.marks);
        }
    }
    chunk.lines = lines;
    results.readingsRead = readings;
    linesDone_.fetch_add(lines, std::memory_order_relaxed);
    return goesOn;
}

// Merges the next piece due into the results, unless its lines are not
// wanted.
bool RegisterScreener::Complete(std::uint64_t number) {
    Chunk chunk;
    bool needed = false;
    {
        std::lock_guard lock(flow_->mutex);
        chunk = std::move(flow_->pieces.front());
        flow_->pieces.pop_front();
        ++flow_->first;
        needed = number < flow_->firstUnneeded;
    }
    if (needed) Merge(chunk);
    return true;
}

void RegisterScreener::Merge(Chunk& chunk) {
    const std::uint64_t offset = linesBefore_;
    linesBefore_ += chunk.lines;
    results_.marks.Merge(std::move(chunk.marks));
    const PieceResults& piece = *chunk.results;
    for (std::size_t k = 0; k < kReadingClassCount; ++k) classesMerged_[k] += piece.classes[k];
    for (std::size_t c = 0; c < piece.Candidates(); ++c) {
        ScreenResult& whole = results_.candidates[c];
        const PieceCounts& counts = piece.Counts(c);
        whole.readingsRead += piece.readingsRead;
        whole.otherGoods += piece.otherGoods;
        whole.malformedGroupCodes += piece.malformedGroupCodes;
        whole.judged += counts.judged;
        whole.similar += counts.similar;
        whole.skipped[static_cast<std::size_t>(SkipReason::UnequalLength)] += counts.unequalLength;
        if (ScreenResult* found = piece.FoundFor(c)) {
            for (std::size_t r = 0; r < kSkipReasonCount; ++r) whole.skipped[r] += found->skipped[r];
            MergeFindings(*found, offset, whole);
        }
    }
}

// Takes in what a piece's lines left for one candidate: readings kept,
// similar marks, skipped lines and a failure.
void RegisterScreener::MergeFindings(ScreenResult& part, std::uint64_t offset, ScreenResult& whole) const {
    whole.similarMarks.Merge(std::move(part.similarMarks));
    for (SkippedLine& skipped : part.skippedLines) skipped.line += offset;
    whole.readings.Adopt(std::move(part.readings), offset);
    std::move(part.skippedLines.begin(), part.skippedLines.end(), std::back_inserter(whole.skippedLines));
    if (part.tableFailure) {
        whole.tableFailure = part.tableFailure;
        whole.tableFailure->line += offset;
    }
    whole.stoppedAtSkip = part.stoppedAtSkip;
    KeepBest(whole);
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
    judge_->Classes().AddRefusals(classesMerged_, results_.candidates);
    results_.marks.Seal(&workers_);
    for (ScreenResult& result : results_.candidates) result.similarMarks.Seal();
    results_.lines = linesBefore_;
    results_.incomplete = flow_->cancelled;
    return std::move(results_);
}

}  // namespace screen
