// The screen as a command on streams: the report, the summary and the exit code.
#include "cli/screen_command.h"

#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <system_error>
#include <thread>

#include "cli/exit_codes.h"
#include "cli/progress_line.h"
#include "screen/register_entry.h"
#include "cli/register_input.h"
#include "cli/result_output.h"
#include "screen/typed_mark.h"
#include "cli/working_directory.h"
#include "engine/loaded_tables.h"
#include "engine/mark_check.h"
#include "engine/unit_pairs.h"
#include "platform/text/cp932_text.h"
#include "platform/core/errors.h"

namespace cli {
namespace {

// The register is read this much at a time, into one of two buffers while
// the workers judge the other; each buffer keeps room in front for the
// unfinished line of the block before.
constexpr std::size_t kBlockBytes = 8 * 1024 * 1024;
constexpr std::size_t kCarryRoom = screen::kLongestRegisterLine + 2;

constexpr const char* kCommand = "vorud screen: ";

// Fails, as every lookup for the candidate would, when a table it needs is
// missing or lacks the section of one of its units; with padding the zero
// that may be inserted into it is needed as well.
void RequireCandidateTables(const engine::LoadedTables& tables, std::string_view candidate,
                            bool pad) {
    for (const engine::UnitPair& pair : engine::PairUnitsFromEnd(candidate, candidate)) {
        tables.RequireTableFor(pair.first, static_cast<int>(pair.first.size()));
    }
    if (pad) tables.RequireTableFor(std::string_view(&screen::kPaddingZero, 1), 1);
}

// Of a line too long to keep, only what may still be part of its break: a
// CR at the end, which an LF in the next block may join.
std::string_view PartialLineEnd(std::string_view rest) {
    return !rest.empty() && rest.back() == '\r' ? rest.substr(rest.size() - 1) : std::string_view();
}

struct Block {
    std::unique_ptr<char[]> bytes{new char[kCarryRoom + kBlockBytes]};  // left unfilled
    std::size_t filled = 0;
    RegisterInput::Read read = RegisterInput::Read::End;
    std::string error;
};

// Reads the next block while `judge` runs; alone when no thread can be had.
void ReadWhile(RegisterInput& input, Block& next, const std::function<void()>& judge) {
    const auto read = [&] { next.read = input.ReadInto(next.bytes.get() + kCarryRoom, kBlockBytes, next.filled, next.error); };
    std::optional<std::thread> reader;
    try {
        reader.emplace(read);
    } catch (const std::system_error&) {
        judge();
        read();
        return;
    }
    // The reader ends before anything judging threw leaves this frame.
    try {
        judge();
    } catch (...) {
        reader->join();
        throw;
    }
    reader->join();
}

// Feeds the register to the screener block by block, in whole lines: a CR
// that ends a block waits for the next, which may start with its LF. A line
// too long to keep is dropped as it comes and counted as such. Gives false
// when the register cannot be read.
bool FeedRegister(RegisterInput& input, screen::RegisterScreener& screener, std::ostream& err) {
    ProgressLine progress(input.Size());
    Block blocks[2];
    std::size_t current = 0;
    blocks[0].read = input.ReadInto(blocks[0].bytes.get() + kCarryRoom, kBlockBytes, blocks[0].filled, blocks[0].error);
    std::string_view rest;  // the unfinished line, in the other block
    bool dropping = false;  // inside a line too long to keep
    for (;; current = 1 - current) {
        Block& block = blocks[current];
        if (block.read == RegisterInput::Read::Failed) {
            progress.Clear();
            err << kCommand << block.error << '\n';
            return false;
        }
        if (block.read == RegisterInput::Read::End) break;
        char* start = block.bytes.get() + kCarryRoom - rest.size();
        std::memmove(start, rest.data(), rest.size());
        std::string_view data(start, rest.size() + block.filled);
        ReadWhile(input, blocks[1 - current], [&] {
            if (dropping) {
                if (screen::CompleteLinesLength(data) == 0) {
                    data = PartialLineEnd(data);
                    return;
                }
                data.remove_prefix(screen::FirstLineLength(data));
                screener.FeedOverlongLine();
                dropping = false;
            }
            const std::size_t complete = screen::CompleteLinesLength(data);
            screener.Feed(data.substr(0, complete));
            data.remove_prefix(complete);
            // A line with its CR may take one byte more than the longest kept.
            if (data.size() > screen::kLongestRegisterLine + 1) {
                data = PartialLineEnd(data);
                dropping = true;
            }
        });
        rest = data;
        if (screener.Stopped()) break;
        progress.Update(screener.LinesDone(), input.BytesRead());
    }
    progress.Clear();
    if (dropping) screener.FeedOverlongLine();
    else screener.Feed(rest);
    return true;
}

}  // namespace

int RunScreen(const ScreenRequest& request, ResultOutput& out, std::ostream& err) {
    // The register is named from where vorud was started; only the tables
    // are read from the -C directory.
    std::string error;
    std::optional<RegisterInput> input = RegisterInput::Open(request.registerPath, error);
    if (!input) {
        err << kCommand << error << '\n';
        return kExitNoInput;
    }
    if (request.directory && !EnterDirectory(*request.directory)) return kExitNoInput;

    // A candidate that no reading could be judged against is refused at once.
    const screen::TypedMark typed = screen::TypeMark(request.settings.candidate, request.settings.fold);
    const std::string& candidate = typed.mark;
    const engine::MarkCheck check = engine::CheckMarks(candidate, candidate, typed.text);
    if (!check.Accepted()) {
        err << platform::Cp932ToUtf8(engine::RejectionText(*check.rejection)) << '\n';
        return kExitRejected;
    }
    const auto tables = engine::LoadedTables::LoadFromWorkingDirectory();
    try {
        RequireCandidateTables(tables, candidate, request.settings.pad);
    } catch (const platform::Exception& failure) {
        err << platform::Cp932ToUtf8(failure.Message()) << ".\n";
        return kExitTableFailure;
    }

    screen::RegisterScreener screener(request.settings, tables);
    if (!FeedRegister(*input, screener, err)) return kExitNoInput;
    const screen::ScreenResult result = screener.Finish();
    if (result.tableFailure) {
        err << kCommand << "line " << result.tableFailure->line << ": "
            << platform::Cp932ToUtf8(result.tableFailure->message) << ".\n";
        return kExitTableFailure;
    }
    if (result.stoppedAtSkip) {
        const screen::SkippedLine& first = result.skippedLines.back();
        err << kCommand << "line " << first.line << ": " << screen::SkipReasonText(first.reason) << '\n';
        return kExitBadRegisterLine;
    }
    screen::WriteReadings(screen::RankedReadings(result, request.top), request.format, out);
    // A summary after lost results would read as a complete screen.
    if (!out.Finish()) return ReportWriteFailure(out, err);
    screen::WriteSummary(result, request.verbose, err);
    return kExitSimilarityJudged;
}

}  // namespace cli
