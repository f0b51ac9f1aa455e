// The screen as a command on streams: the report, the summary and the exit code.
#include "cli/screen_command.h"

#include <memory>
#include <optional>
#include <ostream>
#include <variant>
#include <vector>

#include "cli/exit_codes.h"
#include "cli/progress_line.h"
#include "cli/result_output.h"
#include "cli/screen_output.h"
#include "cli/working_directory.h"
#include "engine/loaded_tables.h"
#include "platform/core/errors.h"
#include "platform/text/cp932_text.h"
#include "screen/candidate_check.h"
#include "screen/candidate_list.h"
#include "screen/register_header.h"
#include "screen/register_source.h"
#include "screen/spill_file.h"
#include "screen/visible_text.h"
#include "screen/worker_pool.h"

namespace cli {
namespace {

constexpr const char* kCommand = "vorud screen: ";

// The candidates of a file, or of standard input, read piece by piece.
// Gives false with the message and exit code when it cannot be read or
// holds more than a screen takes.
bool ReadCandidatesFile(const std::string& path, screen::TextEncoding encoding,
                        std::vector<screen::CandidateEntry>& entries, std::ostream& err, int& exitCode) {
    std::string error;
    const auto unreadable = [&] {
        err << kCommand << error << '\n';
        exitCode = kExitNoInput;
        return false;
    };
    const std::unique_ptr<screen::RegisterSource> input = screen::RegisterSource::Open(path, error);
    if (!input) return unreadable();
    screen::CandidateReader reader(encoding);
    constexpr std::size_t kPiece = 64 * 1024;
    std::string piece;
    for (bool ended = false; !ended;) {
        piece.clear();
        const screen::RegisterSource::Read read = input->AppendTo(piece, kPiece, error);
        if (read == screen::RegisterSource::Read::Failed) return unreadable();
        ended = read == screen::RegisterSource::Read::End;
        if (ended ? reader.Finish() : reader.Take(piece)) continue;
        const std::string limit = reader.PassedBytes() ? std::to_string(screen::kMostCandidateBytes >> 20) + " MiB"
                                                       : std::to_string(screen::kMostCandidates) + " candidates";
        const std::string name = path.empty() || path == "-" ? "standard input" : "'" + screen::VisibleText(path) + "'";
        err << kCommand << name << " holds more than " << limit << "; screen them in parts\n";
        exitCode = kExitBadRegisterLine;
        return false;
    }
    entries = std::move(reader.Entries());
    return true;
}

// The candidates of the request: the one named, or the file's. Gives false
// with the message and exit code when there is none to screen.
bool TakeCandidates(const ScreenRequest& request, std::vector<screen::CandidateLine>& candidates, std::ostream& err,
                    int& exitCode) {
    std::vector<screen::CandidateEntry> entries;
    if (request.candidatesPath) {
        if (!ReadCandidatesFile(*request.candidatesPath, request.layout.encoding, entries, err, exitCode)) {
            return false;
        }
    } else {
        entries.push_back({1, request.candidate, std::nullopt});
    }
    candidates = screen::CheckedCandidates(entries, request.settings.fold);
    bool any = false;
    for (const screen::CandidateLine& candidate : candidates) {
        // The one candidate of the command line is refused as the single
        // judgement refuses it, with the message alone.
        if (candidate.refusal && !request.candidatesPath) err << *candidate.refusal << '\n';
        else if (candidate.refusal) err << kCommand << "candidate '" << screen::VisibleText(candidate.name) << "' refused: " << *candidate.refusal << '\n';
        any = any || !candidate.refusal;
    }
    if (!any && request.candidatesPath && candidates.empty()) {
        err << kCommand << "no candidate in '" << screen::VisibleText(*request.candidatesPath) << "'\n";
    }
    exitCode = kExitRejected;
    return any;
}

// Reads the header row, where the layout has one, and chooses the columns.
// Gives false with the message and exit code when that fails.
bool ChooseColumns(const ScreenRequest& request, screen::RegisterSource& input, screen::RecordColumns& columns,
                   std::ostream& err, int& exitCode) {
    auto chosen = screen::ChooseColumns(request.layout, input);
    if (const auto* failure = std::get_if<screen::ColumnFailure>(&chosen)) {
        err << kCommand << failure->message << '\n';
        exitCode = failure->unreadable ? kExitNoInput : kExitBadRegisterLine;
        return false;
    }
    columns = std::get<screen::RecordColumns>(chosen);
    return true;
}

// The exit code and message of a screen that stopped, or nothing; the
// candidate is named when there are several.
std::optional<int> StopOf(const screen::RegisterResults& results, const std::vector<std::string>& candidates,
                          bool several, std::ostream& err) {
    const auto where = [&](std::size_t c, std::uint64_t line) {
        if (several) err << kCommand << "candidate '" << screen::VisibleText(candidates[c]) << "', line " << line << ": ";
        else err << kCommand << "line " << line << ": ";
    };
    for (std::size_t c = 0; c < results.candidates.size(); ++c) {
        const screen::ScreenResult& result = results.candidates[c];
        if (!result.tableFailure) continue;
        where(c, result.tableFailure->line);
        err << screen::VisibleText(platform::Cp932ToUtf8(result.tableFailure->message)) << ".\n";
        return kExitTableFailure;
    }
    for (std::size_t c = 0; c < results.candidates.size(); ++c) {
        const screen::ScreenResult& result = results.candidates[c];
        if (!result.stoppedAtSkip) continue;
        const screen::SkippedLine& first = result.skippedLines.back();
        where(c, first.line);
        err << screen::SkipReasonText(first.reason) << '\n';
        return kExitBadRegisterLine;
    }
    return std::nullopt;
}

// A temporary file that could not be written costs memory, not counts: one
// line says so, whichever count it happened to.
void WarnOfSpillFailure(const screen::RegisterResults& results, std::ostream& err) {
    std::string failure = results.marks.SpillFailure();
    for (const screen::ScreenResult& result : results.candidates) {
        if (failure.empty()) failure = result.similarMarks.SpillFailure();
    }
    if (!failure.empty()) err << kCommand << failure << "; the marks are counted in memory\n";
}

// Screens the register and writes what it gives; a temporary file that
// cannot be read back leaves no counts to give.
int ScreenAndReport(const ScreenRequest& request, const std::vector<screen::CandidateLine>& candidates,
                    screen::ScreenSettings settings, const engine::LoadedTables& tables,
                    screen::RegisterSource& input, ResultOutput& out, std::ostream& err) {
    try {
        // The workers go on to make the report's lines.
        screen::WorkerPool workers(screen::WorkerCount(settings.threads));
        settings.workers = &workers;
        ProgressLine progress;
        const screen::RegisterResults results = screen::Screen(input, settings, tables, &progress);
        progress.Clear();
        if (results.readFailure) {
            err << kCommand << *results.readFailure << '\n';
            return kExitNoInput;
        }
        WarnOfSpillFailure(results, err);
        if (const std::optional<int> stop =
                StopOf(results, settings.candidates, request.candidatesPath.has_value(), err)) {
            return *stop;
        }
        const ScreenReport report{request, candidates, results, tables, input.Size(), &workers};
        WriteScreenReport(report, out);
        // A summary after lost results would read as a complete screen.
        if (!out.Finish()) return ReportWriteFailure(out, err);
        WriteScreenSummary(report, err);
        return kExitSimilarityJudged;
    } catch (const screen::SpillReadError& failure) {
        err << kCommand << failure.what() << '\n';
        return kExitIoError;
    }
}

}  // namespace

int RunScreen(const ScreenRequest& request, ResultOutput& out, std::ostream& err) {
    // The register and the candidates are named from where vorud was
    // started; only the tables are read from the -C directory.
    std::string error;
    const std::unique_ptr<screen::RegisterSource> input = screen::RegisterSource::Open(request.registerPath, error);
    if (!input) {
        err << kCommand << error << '\n';
        return kExitNoInput;
    }
    int exitCode = kExitSimilarityJudged;
    std::vector<screen::CandidateLine> candidates;
    if (!TakeCandidates(request, candidates, err, exitCode)) return exitCode;
    if (request.directory && !EnterDirectory(*request.directory)) return kExitNoInput;

    screen::ScreenSettings settings = request.settings;
    settings.syntax = request.layout.syntax;
    settings.encoding = request.layout.encoding;
    settings.header = request.layout.header;
    if (!ChooseColumns(request, *input, settings.columns, err, exitCode)) return exitCode;
    for (const screen::CandidateLine& candidate : candidates) {
        if (!candidate.refusal) settings.candidates.push_back(candidate.name);
    }

    const auto tables = engine::LoadedTables::LoadFromWorkingDirectory();
    try {
        screen::RequireTablesForScreen(tables, settings);
    } catch (const platform::Exception& failure) {
        err << screen::VisibleText(platform::Cp932ToUtf8(failure.Message())) << ".\n";
        return kExitTableFailure;
    }

    return ScreenAndReport(request, candidates, settings, tables, *input, out, err);
}

}  // namespace cli
