// The pieces of a screen: lines queued, judged by the workers, merged in order.
#include "screen/register_screener.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <exception>
#include <limits>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "screen/judge/line_judge.h"
#include "screen/tally/mark_ranking.h"
#include "screen/tally/piece_results.h"
#include "screen/read/register_line.h"
#include "screen/read/register_pieces.h"
#include "screen/read/register_reader.h"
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
    bool headerRow = false;   // the register's first line came before the bytes, counted and not judged
    std::uint64_t lines = 0;  // every line, empty ones too
    // Read at an offset: the piece's bytes, where the register read so far
    // ends with it, and whether it ends there.
    PieceBuffer buffer;
    std::uint64_t end = 0;
    bool last = false;
    // Made by the worker that judges the piece, in memory of its own.
    std::optional<PieceResults> results;
    MarkTally marks;
};

// The pieces between the feeding thread and the workers. Pieces are
// numbered in register order from the first fed; those not yet merged wait
// here, whether queued, being judged or judged (a deque: taking from the
// front and adding at the back leave the others where they are). Read at
// offsets, the pieces stand in a ring made once, as many as may wait to be
// merged (so that a slow piece holds the memory of few): taking one and
// merging it then only count, and the lock is held for next to nothing.
struct RegisterScreener::Flow {
    std::mutex mutex;
    std::deque<Chunk> pieces;
    std::uint64_t first = 0;  // the first piece not merged: all before it are
    std::uint64_t taken = 0;  // pieces handed to a worker, from the first
    // The first piece whose lines are not wanted: after one that stopped
    // the screen, or from where the screen was asked to stop, or all after
    // a failure. Those are passed over unjudged.
    std::uint64_t firstUnneeded = kNoChunk;
    bool stopped = false;    // nothing more is queued
    bool cancelled = false;  // stopped on request
    bool closed = false;

    // Read at offsets: the source and its pieces, the ring, the last piece,
    // and the first that could not be read.
    RegisterSource* source = nullptr;
    std::optional<RegisterPieces> atOffsets;
    std::vector<Chunk> ring;
    std::uint64_t lastPiece = kNoChunk;
    std::uint64_t failedPiece = kNoChunk;
    std::optional<std::string> readFailure;
    // The buffers of pieces merged, for the pieces taken next: as many are
    // made as pieces are in hand at once, not one a place of the ring, for
    // memory first written costs the system a fault a page.
    std::vector<PieceBuffer> spare;

    // Workers wait on this count of the flow's changes rather than on a
    // condition variable, whose signal can hold its sender until the
    // waiters it woke have run: the sender is the worker merging or the
    // thread feeding, whom all the others wait for.
    std::atomic<std::uint32_t> changes{0};

    std::uint64_t Queued() const { return first + pieces.size(); }
    // Waits, the lock held, until `wanted` holds.
    template <typename Wanted>
    void Wait(std::unique_lock<std::mutex>& lock, Wanted wanted) {
        while (!wanted()) {
            const std::uint32_t seen = changes.load(std::memory_order_relaxed);
            lock.unlock();
            changes.wait(seen);
            lock.lock();
        }
    }
    // Wakes a waiter, or all, once what they wait for has changed under
    // the lock.
    void Wake(bool all) {
        changes.fetch_add(1, std::memory_order_relaxed);
        if (all) changes.notify_all();
        else changes.notify_one();
    }
    // In the ring, the place of the piece being merged is kept free too.
    bool Waiting() const { return atOffsets ? !stopped && taken - first + 1 < ring.size() : taken < Queued(); }
    Chunk& Piece(std::uint64_t number) { return atOffsets ? ring[number % ring.size()] : pieces[number - first]; }
    bool Closed() const { return atOffsets ? stopped : closed; }
    // Nothing from piece `number` on is wanted, nor read.
    void PassOverFrom(std::uint64_t number) {
        firstUnneeded = std::min(firstUnneeded, number);
        stopped = true;
    }
};

RegisterScreener::RegisterScreener(const ScreenSettings& settings, const engine::LoadedTables& tables,
                                   ScreenObserver* observer)
    : settings_(settings),
      observer_(observer),
      judge_(std::make_unique<LineJudge>(settings_, tables)),
      ownWorkers_(settings.workers ? nullptr : std::make_unique<WorkerPool>(WorkerCount(settings.threads))),
      workers_(settings.workers ? *settings.workers : *ownWorkers_),
      flow_(std::make_unique<Flow>()),
      merging_([this](std::uint64_t number) { return CompleteOrStop(number); }),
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
    flow_->Wake(false);
}

bool RegisterScreener::WaitMerged(std::uint64_t ticket) { return merging_.WaitCompleted(ticket); }

void RegisterScreener::JudgeQueued() { Work(false); }

void RegisterScreener::Serve() { Work(true); }

void RegisterScreener::CloseFeed() {
    {
        std::lock_guard lock(flow_->mutex);
        flow_->closed = true;
    }
    flow_->Wake(true);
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

void RegisterScreener::ReadAndJudge(RegisterSource& source) {
    flow_->source = &source;
    flow_->atOffsets.emplace(source, settings_.encoding, settings_.chunkBytes);
    // As much of the register in memory as the blocks of a register read
    // from the start take, and no more places than the file has pieces.
    const std::uint64_t pieces = source.Size().value_or(0) / settings_.chunkBytes + 1;
    const std::uint64_t ahead = RegisterReader::kBuffers * settings_.blockBytes / settings_.chunkBytes;
    flow_->ring = std::vector<Chunk>(1 + std::max<std::uint64_t>(workers_.Size(), std::min(ahead, pieces)));
    Work(true);
}

void RegisterScreener::ServePieces(bool untilClosed) {
    Flow& flow = *flow_;
    std::unique_lock lock(flow.mutex);
    for (;;) {
        flow.Wait(lock, [&] { return flow.Waiting() || flow.Closed() || !untilClosed; });
        if (!flow.Waiting()) return;
        StopIfRequested();
        const std::uint64_t number = flow.taken++;
        Chunk& chunk = flow.Piece(number);
        const bool needed = number < flow.firstUnneeded;
        if (needed && flow.atOffsets && !flow.spare.empty()) {
            chunk.buffer = std::move(flow.spare.back());
            flow.spare.pop_back();
        }
        lock.unlock();
        bool stops = false;
        auto read = RegisterSource::Read::Data;
        std::string error;
        try {
            if (needed && flow.atOffsets) read = ReadChunk(chunk, number, error);
            if (needed && read != RegisterSource::Read::Failed) stops = !JudgeChunk(chunk);
        } catch (...) {
            Fail(std::current_exception());
        }
        lock.lock();
        if (stops) flow.PassOverFrom(number + 1);
        if (needed && flow.atOffsets) Passed(chunk, number, read, error);
        // The lock is let go while merging, so that the others can take
        // pieces meanwhile.
        lock.unlock();
        try {
            merging_.Finished(number);
        } catch (...) {
            Fail(std::current_exception());
        }
        lock.lock();
    }
}

// Reads a piece at its offset; the register's first line, with a header
// row, is counted before the piece and not judged.
RegisterSource::Read RegisterScreener::ReadChunk(Chunk& chunk, std::uint64_t number, std::string& error) {
    PieceLines lines;
    const RegisterSource::Read read = flow_->atOffsets->Read(number, chunk.buffer, lines, error);
    chunk.bytes = lines.whole;
    chunk.end = lines.end;
    chunk.last = lines.last;
    chunk.headerRow = number == 0 && settings_.header && !chunk.bytes.empty();
    if (chunk.headerRow) {
        chunk.bytes.remove_prefix(FirstLineLength(chunk.bytes));
        linesDone_.fetch_add(1, std::memory_order_relaxed);
    }
    return read;
}

// What a piece read at an offset tells the flow (the lock held): that the
// register ends in it, or could not be read there. Whoever waits for room
// ahead then stops waiting.
void RegisterScreener::Passed(Chunk& chunk, std::uint64_t number, RegisterSource::Read read, std::string& error) {
    Flow& flow = *flow_;
    if (read == RegisterSource::Read::Failed) {
        if (number < flow.failedPiece) {
            flow.failedPiece = number;
            flow.readFailure = std::move(error);
        }
        flow.PassOverFrom(number);
    } else if (chunk.last) {
        flow.lastPiece = std::min(flow.lastPiece, number);
        flow.PassOverFrom(number + 1);
    }
    if (flow.stopped) flow.Wake(true);
}

// Asks the observer (the lock held, so one worker at a time) whether to stop;
// if so, what no worker has taken yet is passed over.
void RegisterScreener::StopIfRequested() {
    Flow& flow = *flow_;
    if (!observer_ || flow.cancelled || !observer_->StopRequested()) return;
    flow.cancelled = true;
    flow.PassOverFrom(flow.taken);
}

// Stops the screen for good and wakes every waiter, so that the caller can
// throw the failure again.
void RegisterScreener::Fail(std::exception_ptr failure) {
    StopFlow();
    merging_.Fail(std::move(failure));
}

// Nothing more is taken, judged or merged, and every waiter wakes.
void RegisterScreener::StopFlow() {
    {
        std::lock_guard lock(flow_->mutex);
        flow_->PassOverFrom(0);
    }
    flow_->Wake(true);
}

// Merging that throws (memory running out, an observer failing) ends the
// merging for good: the flow stops too, or the workers would wait for
// room in the ring that no merged piece will ever make.
bool RegisterScreener::CompleteOrStop(std::uint64_t number) {
    try {
        return Complete(number);
    } catch (...) {
        StopFlow();
        throw;
    }
}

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
        goesOn = judge_->JudgeLines(chunk.bytes, results, chunk.marks, lines, readings);
    }
    chunk.lines = lines;
    results.readingsRead = readings;
    linesDone_.fetch_add(lines, std::memory_order_relaxed);
    return goesOn;
}

// Merges the next piece due into the results, unless its lines are not
// wanted.
bool RegisterScreener::Complete(std::uint64_t number) {
    if (flow_->atOffsets) return CompleteInRing(number);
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

// Merges a piece read at an offset where it stands and tells the progress.
// Room is made in the ring at once: the piece's own place is taken again
// only once the next piece is merged, after it.
bool RegisterScreener::CompleteInRing(std::uint64_t number) {
    Flow& flow = *flow_;
    bool needed = false;
    {
        std::lock_guard lock(flow.mutex);
        needed = number < flow.firstUnneeded;
        ++flow.first;
    }
    flow.Wake(false);
    if (!needed) return true;
    Chunk& chunk = flow.Piece(number);
    Merge(chunk);
    flow.source->Reached(chunk.end);
    TellProgress(*flow.source);
    std::lock_guard lock(flow.mutex);
    flow.spare.push_back(std::exchange(chunk.buffer, PieceBuffer()));
    return true;
}

void RegisterScreener::Merge(Chunk& chunk) {
    linesBefore_ += chunk.headerRow ? 1 : 0;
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
    whole.judgedThroughParts += part.judgedThroughParts;
    whole.similarThroughParts += part.similarThroughParts;
    whole.partsRefused += part.partsRefused;
    whole.similarMarks.Merge(std::move(part.similarMarks));
    whole.readings.Adopt(std::move(part.readings), offset);
    KeepSkippedLines(part, offset, whole);
    if (part.tableFailure) {
        whole.tableFailure = part.tableFailure;
        whole.tableFailure->line += offset;
    }
    whole.stoppedAtSkip = part.stoppedAtSkip;
    KeepBest(whole);
}

// Takes in a piece's skipped lines up to the number kept, counting the
// rest; a strict screen's stopping line is kept whatever the number.
void RegisterScreener::KeepSkippedLines(ScreenResult& part, std::uint64_t offset, ScreenResult& whole) const {
    const std::size_t kept = settings_.stopAtFirstSkip ? part.skippedLines.size()
                                                       : settings_.skippedLinesKept -
                                                             std::min(settings_.skippedLinesKept, whole.skippedLines.size());
    const std::size_t taken = std::min(kept, part.skippedLines.size());
    for (std::size_t s = 0; s < taken; ++s) {
        whole.skippedLines.push_back(part.skippedLines[s]);
        whole.skippedLines.back().line += offset;
    }
    whole.skippedLinesBeyond += part.skippedLinesBeyond + (part.skippedLines.size() - taken);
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
        trimmed.Add(r.line, r.Id(), r.Reading(), r.Mark1(), r.Mark2(), r.valueN, r.valueT, r.part);
    }
    result.readings = std::move(trimmed);
}

void RegisterScreener::TellProgress(const RegisterSource& source) const {
    if (observer_) observer_->Progressed({source.BytesRead(), source.Size(), LinesDone()});
}

RegisterResults RegisterScreener::Finish() {
    Work(false);
    judge_->Classes().AddRefusals(classesMerged_, results_.candidates);
    results_.marks.Seal(&workers_);
    for (ScreenResult& result : results_.candidates) result.similarMarks.Seal();
    results_.lines = linesBefore_;
    results_.incomplete = flow_->cancelled;
    // A piece that could not be read cuts the results short unless the
    // register ended, or the screen stopped, before it.
    const Flow& flow = *flow_;
    if (flow.readFailure && flow.failedPiece == flow.firstUnneeded && flow.failedPiece <= flow.lastPiece) {
        results_.readFailure = flow.readFailure;
    }
    return std::move(results_);
}

}  // namespace screen
