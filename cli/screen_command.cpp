// The screen as a command on streams: the report, the summary and the exit code.
#include "cli/screen_command.h"

#include <ostream>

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

// The register is read this much at a time and each block spread over the
// workers.
constexpr std::size_t kBlockBytes = 4 * 1024 * 1024;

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

// Keeps of a line too long to keep only what may still be part of its
// break: a CR at the end, which an LF in the next block may join.
void DropPartialLine(std::string& buffer) {
    buffer.erase(0, !buffer.empty() && buffer.back() == '\r' ? buffer.size() - 1 : buffer.size());
}

// Feeds the register to the screener block by block, in whole lines: a CR
// that ends a block waits for the next, which may start with its LF. A line
// too long to keep is dropped as it comes and counted as such. Gives false
// when the register cannot be read.
bool FeedRegister(RegisterInput& input, screen::RegisterScreener& screener, std::ostream& err) {
    ProgressLine progress(input.Size());
    std::string buffer;
    std::string error;
    bool dropping = false;  // inside a line too long to keep
    for (;;) {
        const RegisterInput::Read read = input.ReadMore(buffer, kBlockBytes, error);
        if (read == RegisterInput::Read::Failed) {
            progress.Clear();
            err << kCommand << error << '\n';
            return false;
        }
        if (read == RegisterInput::Read::End) break;
        if (dropping) {
            if (screen::CompleteLinesLength(buffer) == 0) {
                DropPartialLine(buffer);
                continue;
            }
            buffer.erase(0, screen::FirstLineLength(buffer));
            screener.FeedOverlongLine();
            dropping = false;
        }
        const std::size_t complete = screen::CompleteLinesLength(buffer);
        screener.Feed(std::string_view(buffer).substr(0, complete));
        buffer.erase(0, complete);
        // A line with its CR may take one byte more than the longest kept.
        if (buffer.size() > screen::kLongestRegisterLine + 1) {
            DropPartialLine(buffer);
            dropping = true;
        }
        if (screener.Stopped()) break;
        progress.Update(screener.LinesDone(), input.BytesRead());
    }
    progress.Clear();
    if (dropping) screener.FeedOverlongLine();
    else screener.Feed(buffer);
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
