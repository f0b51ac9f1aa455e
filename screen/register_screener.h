// The pieces of a screen: lines queued, judged by the workers, merged in order.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "screen/read/in_order_completion.h"
#include "screen/judge/reading_class.h"
#include "screen/register_screen.h"
#include "screen/register_source.h"

namespace engine {
class LoadedTables;
}  // namespace engine

namespace screen {

class LineJudge;

// Cuts the whole lines that a RegisterReader gives into pieces and has the
// workers judge them; each piece is merged into the results, in register
// order, by the worker that finishes the next one due, so no worker waits
// for the others at the end of a block. Lines are submitted by one thread,
// while a Serve on another judges them, or judged at once by JudgeQueued
// where no second thread could be made. A regular file is instead read by
// the workers themselves, each piece at its offset (ReadAndJudge), so that
// no one thread reads, and copies, the whole register. Screen's alone.
class RegisterScreener {
public:
    RegisterScreener(const ScreenSettings& settings, const engine::LoadedTables& tables, ScreenObserver* observer);
    RegisterScreener(const RegisterScreener&) = delete;
    RegisterScreener& operator=(const RegisterScreener&) = delete;
    ~RegisterScreener();

    // Queues the lines of one fill, and gives the ticket of all queued so
    // far; their bytes must stay until WaitMerged(the ticket) returns true,
    // or Serve returns. With a header row, the register's first line is
    // counted, not judged.
    std::uint64_t Submit(const RegisterLines& lines);
    // Returns once every piece queued up to `ticket` is merged (true), or
    // the screen has failed (false).
    bool WaitMerged(std::uint64_t ticket);
    // Judges what is queued with every worker and returns once it is merged.
    void JudgeQueued();
    // Judges what is queued with every worker, the calling thread one of
    // them, until CloseFeed; nothing queued is judged after it returns.
    void Serve();
    // Nothing more will be queued: Serve returns once all is merged.
    void CloseFeed();
    // Judges the register of `source`, which ReadsAtOffsets, with every
    // worker, each reading the pieces it takes; returns once all that is
    // wanted is merged. Nothing may be submitted besides.
    void ReadAndJudge(RegisterSource& source);
    // Whether more lines are wanted: not once the screen has stopped or
    // failed, or the observer asks it to stop.
    bool WantsMore();
    // Lines judged so far; safe to read from any thread.
    std::uint64_t LinesDone() const { return linesDone_.load(std::memory_order_relaxed); }
    // Tells the observer how far the screen of `source` has come.
    void TellProgress(const RegisterSource& source) const;

    // The results, once all is merged; throws what a worker threw. Read at
    // offsets, they carry why the register could not be read to its end,
    // if it could not.
    RegisterResults Finish();

private:
    struct Chunk;
    struct Flow;

    void Queue(std::string_view bytes, bool overlong);
    void Work(bool untilClosed);
    void ServePieces(bool untilClosed);
    void StopIfRequested();
    RegisterSource::Read ReadChunk(Chunk& chunk, std::uint64_t number, std::string& error);
    void Passed(Chunk& chunk, std::uint64_t number, RegisterSource::Read read, std::string& error);
    bool JudgeChunk(Chunk& chunk);
    void Fail(std::exception_ptr failure);
    void StopFlow();
    bool CompleteOrStop(std::uint64_t number);
    bool Complete(std::uint64_t number);
    bool CompleteInRing(std::uint64_t number);
    void Merge(Chunk& chunk);
    void MergeFindings(ScreenResult& part, std::uint64_t offset, ScreenResult& whole) const;
    void KeepSkippedLines(ScreenResult& part, std::uint64_t offset, ScreenResult& whole) const;
    void KeepBest(ScreenResult& result) const;

    ScreenSettings settings_;
    ScreenObserver* observer_;
    std::unique_ptr<LineJudge> judge_;
    std::unique_ptr<WorkerPool> ownWorkers_;
    WorkerPool& workers_;
    std::unique_ptr<Flow> flow_;
    InOrderCompletion merging_;
    bool headerDue_;                 // the feeding thread's
    std::uint64_t linesBefore_ = 0;  // of the pieces merged; the merging thread's
    std::atomic<std::uint64_t> linesDone_{0};
    // The readings of the pieces merged that every candidate took in, by
    // class; the merging thread's.
    ClassCounts classesMerged_{};
    RegisterResults results_;
};

}  // namespace screen
