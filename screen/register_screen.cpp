// Screening a whole register: lines, workers, judgements and counts.
#include "screen/register_screen.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <utility>
#include <variant>

#include "screen/candidate_judge.h"
#include "screen/line_cutter.h"
#include "screen/reading_preparation.h"
#include "screen/register_entry.h"
#include "screen/typed_mark.h"
#include "screen/worker_pool.h"
#include "engine/loaded_tables.h"
#include "engine/verdict.h"

namespace screen {
namespace {

// Pieces of about this size are handed to the workers one at a time; small
// enough to keep every core busy, large enough to cost nothing to hand out.
constexpr std::size_t kChunkBytes = 64 * 1024;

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
    std::uint64_t lines = 0;  // every line, empty ones too
    ScreenResult result;      // line numbers counted within the chunk
};

// Judges single lines; shared by all workers (the judge's rows and the
// preparer's codes fill as they go, safely between threads).
class RegisterScreener::LineJudge {
public:
    LineJudge(const ScreenSettings& settings, const engine::LoadedTables& tables)
        : settings_(settings),
          candidate_(TypeMark(settings.candidate, settings.fold), settings.pad),
          judge_(candidate_,
                 [&tables](std::string_view first, std::string_view second, int length) {
                     return tables.Lookup(first, second, length);
                 }),
          preparer_(settings.fold),
          tooLong_(engine::RejectionBesideOverlong(candidate_.Mark())) {}

    // Judges one line that is not empty; gives false when it stops the screen.
    bool Judge(std::string_view line, std::uint64_t lineNumber, ScreenResult& result) const {
        ++result.readingsRead;
        const auto parsed = ParseRegisterLine(line);
        if (const auto* reason = std::get_if<SkipReason>(&parsed)) {
            return Skip(*reason, lineNumber, result);
        }
        const RegisterEntry& entry = std::get<RegisterEntry>(parsed);
        const std::size_t longest = settings_.fold ? kLongestFoldedReading : kLongestUnfoldedReading;
        if (entry.reading.size() > longest) return Skip(SkipReasonFor(tooLong_), lineNumber, result);

        const PreparedReading prepared = preparer_.Prepare(entry.reading);
        const std::string_view reading = prepared.Mark();
        const CandidateOutcome outcome = judge_.Judge(reading, prepared.text);
        if (outcome.kind == CandidateOutcome::Kind::Failed) {
            result.tableFailure = TableFailure{lineNumber, judge_.FailureMessage(outcome)};
            return false;
        }
        if (outcome.kind == CandidateOutcome::Kind::Rejected) {
            return Skip(SkipReasonFor(outcome.rejection), lineNumber, result);
        }
        ++result.judged;
        const bool similar = engine::VerdictIsSimilar(outcome.TPlusN());
        if (similar) ++result.similar;
        if (similar || settings_.keepAll) {
            auto [mark1, mark2] = judge_.JudgedNames(outcome, reading);
            result.readings.push_back(ScreenedReading{
                lineNumber, std::string(entry.id), std::string(entry.reading),
                JudgedPair{std::move(mark1), std::move(mark2), outcome.valueN, outcome.valueT}, similar});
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
    Candidate candidate_;
    CandidateJudge judge_;
    ReadingPreparer preparer_;
    engine::MarkRejection tooLong_;
};

RegisterScreener::RegisterScreener(const ScreenSettings& settings,
                                   const engine::LoadedTables& tables)
    : settings_(settings),
      judge_(std::make_unique<LineJudge>(settings_, tables)),
      pool_(std::make_unique<WorkerPool>(WorkerCount(settings.threads))) {}

RegisterScreener::~RegisterScreener() = default;

void RegisterScreener::Feed(std::string_view lines) {
    if (Stopped() || lines.empty()) return;
    std::vector<Chunk> chunks;
    while (!lines.empty()) {
        std::size_t end = std::min(kChunkBytes, lines.size());
        // An LF right at the cut belongs to the CR before it.
        if (end < lines.size()) end += FirstLineLength(lines.substr(end));
        chunks.emplace_back().bytes = lines.substr(0, end);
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
                if (!judge_->Judge(line, chunk.lines, chunk.result)) {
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
        ScreenResult& part = chunk.result;
        const std::uint64_t offset = linesBefore_;
        linesBefore_ += chunk.lines;
        result_.readingsRead += part.readingsRead;
        result_.judged += part.judged;
        result_.similar += part.similar;
        for (std::size_t r = 0; r < kSkipReasonCount; ++r) result_.skipped[r] += part.skipped[r];
        for (ScreenedReading& reading : part.readings) reading.line += offset;
        for (SkippedLine& skipped : part.skippedLines) skipped.line += offset;
        std::move(part.readings.begin(), part.readings.end(), std::back_inserter(result_.readings));
        std::move(part.skippedLines.begin(), part.skippedLines.end(),
                  std::back_inserter(result_.skippedLines));
        if (part.tableFailure) {
            result_.tableFailure = part.tableFailure;
            result_.tableFailure->line += offset;
        }
        result_.stoppedAtSkip = part.stoppedAtSkip;
        if (result_.Stopped()) break;
    }
    KeepBest();
}

// Trims the kept readings to the best ones once they are twice as many, so
// that trimming costs little per reading and memory stays within twice the
// number asked for, beside one block's readings.
void RegisterScreener::KeepBest() {
    if (!settings_.keepBest) return;
    const std::size_t best = *settings_.keepBest;
    std::vector<ScreenedReading>& readings = result_.readings;
    if (readings.size() / 2 <= best) return;
    const auto rank = [](const ScreenedReading& a, const ScreenedReading& b) {
        return std::make_pair(a.judged.TPlusN(), a.line) < std::make_pair(b.judged.TPlusN(), b.line);
    };
    std::nth_element(readings.begin(), readings.begin() + static_cast<std::ptrdiff_t>(best), readings.end(), rank);
    readings.erase(readings.begin() + static_cast<std::ptrdiff_t>(best), readings.end());
    // The rest of the screen and the ranking read them in register order.
    std::sort(readings.begin(), readings.end(),
              [](const ScreenedReading& a, const ScreenedReading& b) { return a.line < b.line; });
}

void RegisterScreener::FeedOverlongLine() {
    if (Stopped()) return;
    std::vector<Chunk> chunks(1);
    chunks[0].lines = 1;
    ++chunks[0].result.readingsRead;
    judge_->Skip(SkipReason::LineTooLong, 1, chunks[0].result);
    linesDone_.fetch_add(1, std::memory_order_relaxed);
    Merge(chunks);
}

ScreenResult RegisterScreener::Finish() { return std::move(result_); }

ScreenResult ScreenRegister(std::string_view registerBytes, const ScreenSettings& settings,
                            const engine::LoadedTables& tables) {
    RegisterScreener screener(settings, tables);
    screener.Feed(registerBytes);
    return screener.Finish();
}

}  // namespace screen
