// Screening a whole register: lines, workers, judgements and counts.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "screen/kept_readings.h"
#include "screen/mark_tally.h"
#include "screen/reading_judgement.h"
#include "screen/register_layout.h"
#include "screen/similar_group.h"
#include "screen/skip_reason.h"

namespace engine {
class LoadedTables;
}  // namespace engine

namespace screen {

class WorkerPool;

// Pieces of about this size are handed to the workers one at a time; small
// enough to keep every core busy, large enough to cost nothing to hand out.
inline constexpr std::size_t kChunkBytes = 64 * 1024;

struct ScreenSettings {
    std::vector<std::string> candidates;  // UTF-8, as typed; each screened as if alone
    bool fold = false;             // fold kana and full-width letters first
    bool pad = false;              // mend lengths that differ by one or two units
    bool keepAll = false;          // keep the dissimilar readings too
    bool recordSkips = false;      // keep the line and reason of every skipped line
    bool stopAtFirstSkip = false;  // a line that cannot be judged ends the screen
    unsigned threads = 0;          // 0: one per core
    // Keep for each candidate only the readings that can still be among the
    // best this many marks (RankMarks), so that memory stays bounded by it.
    std::optional<std::size_t> keepBest;
    // How the register's lines are read: a reading alone or ID<TAB>READING
    // by default. With `header` the first line names the columns and is not
    // screened.
    FieldSyntax syntax = FieldSyntax::Tsv;
    TextEncoding encoding = TextEncoding::Utf8;
    bool header = false;
    RecordColumns columns;
    // Judge only the lines whose groups column shares one of these codes;
    // the others are counted as other goods.
    std::optional<GroupFilter> groups;
    // What each count of marks holds in memory before it goes on in a
    // temporary file (MarkTally).
    std::size_t markMemory = kMarkTallyMemory;
};

struct SkippedLine {
    std::uint64_t line = 0;
    SkipReason reason = SkipReason::NotText;
};

// A table lookup that failed while judging a line; the message is code page
// 932 text, as the engine gives it.
struct TableFailure {
    std::uint64_t line = 0;
    std::string message;
};

struct ScreenResult {
    std::uint64_t readingsRead = 0;  // lines that are not empty, but the header
    std::uint64_t judged = 0;
    std::uint64_t similar = 0;
    SkipCounts skipped{};
    KeptReadings readings;  // similar ones (all with keepAll), register order
    std::vector<SkippedLine> skippedLines;  // when recorded, and the one that stopped a strict screen
    std::uint64_t otherGoods = 0;           // lines of marks of other goods, not judged
    std::uint64_t malformedGroupCodes = 0;  // in the groups column, beside valid ones or alone
    MarkTally similarMarks;                 // the marks of the similar readings
    std::optional<TableFailure> tableFailure;
    bool stoppedAtSkip = false;

    bool Stopped() const { return stoppedAtSkip || tableFailure.has_value(); }
};

// What a screen gives: for every candidate its result, in the order of the
// candidates, and the register's marks (every line read, by its id).
struct RegisterResults {
    std::vector<ScreenResult> candidates;
    MarkTally marks;  // sealed
};

// Screens a register piece by piece against its candidates, reading every
// line once. Pieces flow to the workers as they are fed, across the blocks
// of a streamed register, and each is merged into the results, in register
// order, by the worker that finishes the next one due: no worker waits for
// the others at the end of a block. Results come out in register order
// whatever the number of workers. A table failure, or under stopAtFirstSkip
// a line that some candidate cannot judge, stops the screen at the first
// such line; the counts are then those of the lines before it.
//
// Lines are fed by one thread at a time. Feed screens them at once; Submit
// only queues them, for the workers of a Serve running on another thread.
class RegisterScreener {
public:
    // `chunkBytes` is the size of the pieces handed to the workers; only the
    // fuzzers make it small, to reach the cuts between pieces with few lines.
    RegisterScreener(const ScreenSettings& settings, const engine::LoadedTables& tables,
                     std::size_t chunkBytes = kChunkBytes);
    ~RegisterScreener();

    // Screens whole lines with every worker and returns once they are
    // merged. Every piece but the register's last ends with a line break,
    // and one that ends with CR is not followed by an LF.
    void Feed(std::string_view lines);
    // Queues whole lines as Feed takes them; their bytes must stay until
    // WaitMerged(the ticket given) returns, or Serve does.
    std::uint64_t Submit(std::string_view lines);
    // Queues one line that was too long to keep, to be counted as skipped.
    std::uint64_t SubmitOverlongLine();
    // Returns once every piece queued up to `ticket` is merged, or the
    // screen has failed (Stopped).
    void WaitMerged(std::uint64_t ticket);
    // Judges what is queued with every worker and returns once it is merged.
    void JudgeQueued();
    // Judges what is queued with every worker, the calling thread one of
    // them, until CloseFeed; throws what a worker threw (running out of
    // memory). Nothing queued is judged after it returns.
    void Serve();
    // Nothing more will be queued: Serve returns once all is merged.
    void CloseFeed();
    // The bytes of a byte order mark that the screen drops from the front
    // of `lines` when they are the first it is fed: no part of the first
    // line, so no part of its length either.
    std::size_t ByteOrderMarkBefore(std::string_view lines) const;

    // The screen has stopped, or failed: nothing more fed counts.
    bool Stopped() const { return stopped_.load(std::memory_order_acquire); }
    // Lines handled so far; safe to read from another thread.
    std::uint64_t LinesDone() const { return linesDone_.load(std::memory_order_relaxed); }

    RegisterResults Finish();
    // The workers, for what follows the screen (formatting its report).
    WorkerPool& Workers() const { return *pool_; }

private:
    struct Chunk;
    struct Flow;
    class LineJudge;

    std::string_view WithoutHeader(std::string_view lines);
    std::uint64_t Queue(std::string_view lines, bool overlong);
    void Work(bool untilClosed);
    void ServePieces(bool untilClosed);
    void JudgeChunk(Chunk& chunk);
    void MergeDone(std::unique_lock<std::mutex>& lock);
    void Fail(std::exception_ptr failure);
    void Merge(Chunk& chunk);
    void KeepBest(ScreenResult& result) const;

    ScreenSettings settings_;
    std::size_t chunkBytes_;
    std::unique_ptr<LineJudge> judge_;
    std::unique_ptr<WorkerPool> pool_;
    std::unique_ptr<Flow> flow_;
    std::uint64_t linesBefore_ = 0;  // of the pieces merged; the merging worker's
    std::atomic<std::uint64_t> linesDone_{0};
    bool started_ = false;  // the register's first bytes have been fed
    std::atomic<bool> stopped_{false};
    RegisterResults results_;
};

// The screen of a whole register held in memory: any bytes at all (invalid
// UTF-8, NUL bytes, enormous lines, CR LF, no final line break).
RegisterResults ScreenRegister(std::string_view registerBytes, const ScreenSettings& settings,
                               const engine::LoadedTables& tables,
                               std::size_t chunkBytes = kChunkBytes);

}  // namespace screen
