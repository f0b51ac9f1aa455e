// The screen as a command on streams: the report, the summary and the exit code.
#include "cli/screen_command.h"

#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "cli/exit_codes.h"
#include "cli/matter_recorder.h"
#include "cli/names_file.h"
#include "cli/progress_line.h"
#include "cli/result_output.h"
#include "cli/screen_output.h"
#include "cli/working_directory.h"
#include "engine/table_directory.h"
#include "engine/loaded_tables.h"
#include "matter/run_hits.h"
#include "readings/mark_readings.h"
#include "register_db/register_database.h"
#include "register_db/register_snapshot.h"
#include "screen/candidate_list.h"
#include "screen/register_source.h"
#include "screen/screen_job.h"
#include "screen/visible_text.h"
#include "screen/worker_pool.h"

namespace cli {
namespace {

constexpr const char* kCommand = "vorud screen: ";

// Each mark as written in its place by the readings proposed for it, with
// the mark beside each (`written`). A mark without readings is told and
// left out; gives false with the message and exit code when a dictionary a
// mark needs is missing, since a screen without its readings would miss
// what they find.
bool TakeReadings(const ScreenRequest& request, std::vector<screen::CandidateEntry>& entries,
                  std::vector<std::string>& written, std::ostream& err, int& exitCode) {
    readings::ReadingDictionaries dictionaries(request.dictionaries);
    std::vector<screen::CandidateEntry> marks = std::move(entries);
    entries.clear();
    for (screen::CandidateEntry& mark : marks) {
        if (mark.problem) {
            entries.push_back(std::move(mark));
            written.emplace_back();
            continue;
        }
        const readings::MarkReadings found = readings::ProposeReadings(mark.text, dictionaries);
        if (found.problem != readings::MarkProblem::None) {
            err << kCommand << "mark '" << screen::VisibleText(mark.text) << "': " << readings::ProblemText(found.problem)
                << '\n';
        }
        for (const readings::ProposedReading& reading : found.readings) {
            entries.push_back({mark.line, reading.kana, std::nullopt});
            written.push_back(mark.text);
        }
    }
    for (const readings::MissingDictionary& missing : dictionaries.Missing()) {
        err << kCommand << "cannot read " << missing.what << ": " << missing.problem << "; install the Debian package "
            << missing.package << '\n';
    }
    if (dictionaries.Missing().empty()) return true;
    exitCode = kExitUnavailable;
    return false;
}

// The candidates of the request: the one named, the matter's or the file's;
// with --written, the readings of the marks. Gives false with the message and
// exit code when there is none to screen.
bool TakeCandidates(const ScreenRequest& request, std::vector<screen::CandidateLine>& candidates, std::ostream& err,
                    int& exitCode) {
    std::vector<screen::CandidateEntry> entries;
    for (const std::string& name : request.candidateNames) entries.push_back({entries.size() + 1, name, std::nullopt});
    if (request.candidatesPath) {
        const NamesFileWords words{kCommand, "candidates", "screen"};
        if (!ReadNamesFile(*request.candidatesPath, request.layout.encoding, words, entries, err, exitCode)) {
            return false;
        }
    } else if (entries.empty()) {
        entries.push_back({1, request.candidate, std::nullopt});
    }
    std::vector<std::string> written;
    if (request.written && !TakeReadings(request, entries, written, err, exitCode)) return false;
    candidates = screen::CheckedCandidates(entries, request.settings.fold);
    for (std::size_t i = 0; i < written.size(); ++i) candidates[i].written = written[i];
    bool any = false;
    for (const screen::CandidateLine& candidate : candidates) {
        // The one candidate of the command line is refused as the single
        // judgement refuses it, with the message alone.
        if (candidate.refusal && !request.Several()) err << *candidate.refusal << '\n';
        else if (candidate.refusal && !candidate.written.empty())
            err << kCommand << "reading '" << screen::VisibleText(candidate.name) << "' of '"
                << screen::VisibleText(candidate.written) << "' refused: " << *candidate.refusal << '\n';
        else if (candidate.refusal) err << kCommand << "candidate '" << screen::VisibleText(candidate.name) << "' refused: " << *candidate.refusal << '\n';
        any = any || !candidate.refusal;
    }
    if (!any && request.candidatesPath && candidates.empty()) {
        err << kCommand << "no candidate in '" << screen::VisibleText(*request.candidatesPath) << "'\n";
    } else if (!any && request.written && candidates.empty()) {
        err << kCommand << "no reading to screen\n";
    }
    exitCode = kExitRejected;
    return any;
}

// Tells on `err` why the screen gives no report and gives the exit code;
// nothing when it gives one. A temporary file that could not be written
// cost memory, not counts: one line says so, whichever count it happened to.
std::optional<int> ToldFailure(const screen::ScreenOutcome& outcome, const std::vector<std::string>& candidates,
                               bool several, std::ostream& err) {
    using Kind = screen::ScreenFailureKind;
    const std::optional<screen::ScreenFailure>& failure = outcome.failure;
    // A register that could not be read leaves nothing that the warning
    // would be of.
    if (!outcome.spillFailure.empty() && !(failure && failure->kind == Kind::Unreadable)) {
        err << kCommand << outcome.spillFailure << "; the marks are counted in memory\n";
    }
    if (!failure) return std::nullopt;
    const auto where = [&] {
        err << kCommand;
        if (several) err << "candidate '" << screen::VisibleText(candidates[*failure->candidate]) << "', ";
        err << "line " << failure->line << ": ";
    };
    switch (failure->kind) {
        case Kind::Unreadable: err << kCommand << failure->message << '\n'; return kExitNoInput;
        case Kind::Columns: err << kCommand << failure->message << '\n'; return kExitBadRegisterLine;
        case Kind::Tables: err << screen::VisibleText(failure->message) << ".\n"; return kExitTableFailure;
        case Kind::TableLookup:
            where();
            err << screen::VisibleText(failure->message) << ".\n";
            return kExitTableFailure;
        case Kind::StrictLine:
            where();
            err << failure->message << '\n';
            return kExitBadRegisterLine;
        case Kind::Memory:
        case Kind::Threads: err << "vorud: " << failure->message << '\n'; return kExitOsError;
        case Kind::TemporaryFile:
        case Kind::Cancelled: break;
    }
    err << kCommand << failure->message << '\n';
    return kExitIoError;
}

// The register file, or a database's snapshot of the marks asked for, made
// anew when the database changed since, with its data's date; nothing, with
// the message told and the exit code, when it cannot be read.
std::unique_ptr<screen::RegisterSource> OpenRegister(const ScreenRequest& request, std::ostream& err, int& exitCode,
                                                     std::string& dataDate) {
    std::string path = request.registerPath;
    exitCode = kExitNoInput;
    if (request.database) {
        const std::string named = std::string(kCommand) + "'" + screen::VisibleText(path) + "': ";
        try {
            register_db::RegisterDatabase database(path, register_db::RegisterDatabase::Mode::ReadExisting);
            path = register_db::CurrentSnapshot(database, path, *request.database);
            dataDate = database.DataDate();
        } catch (const register_db::SnapshotError& failure) {
            err << kCommand << screen::VisibleText(failure.what()) << '\n';
            exitCode = kExitIoError;
            return nullptr;
        } catch (const std::runtime_error& failure) {
            err << named << screen::VisibleText(failure.what()) << '\n';
            return nullptr;
        }
    }
    std::string error;
    std::unique_ptr<screen::RegisterSource> input = screen::RegisterSource::Open(path, error);
    if (!input) err << kCommand << error << '\n';
    return input;
}

bool AllMarks(const ScreenRequest& request) { return request.database == register_db::StatusChoice::All; }

}  // namespace

int RunScreen(const ScreenRequest& request, ResultOutput& out, std::ostream& err) {
    // The register and the candidates are named from where vorud was
    // started; only the tables are read from the -C directory.
    int exitCode = kExitSimilarityJudged;
    std::string dataDate;
    const std::unique_ptr<screen::RegisterSource> input = OpenRegister(request, err, exitCode, dataDate);
    if (!input) return exitCode;
    std::vector<screen::CandidateLine> candidates;
    if (!TakeCandidates(request, candidates, err, exitCode)) return exitCode;
    if (request.directory && !EnterDirectory(*request.directory)) return kExitNoInput;
    if (!request.directory && request.installedTables) engine::EnterTableDirectory(*request.installedTables);

    screen::ScreenSettings settings = request.settings;
    for (const screen::CandidateLine& candidate : candidates) {
        if (!candidate.refusal) settings.candidates.push_back(candidate.name);
    }
    if (request.matter) {
        if (const auto refusal = request.matter->Refusal({request.layout, settings}, AllMarks(request), settings.candidates)) {
            err << kCommand << *refusal << '\n';
            return kExitUsage;
        }
        // The screen's report lists what is kept for the matter only as asked
        // (ReportSettings::listSkippedLines).
        matter::KeepUnjudged(settings);
    }
    const auto tables = engine::LoadedTables::LoadFromWorkingDirectory();
    // The workers go on to make the report's lines.
    screen::WorkerPool workers(screen::WorkerCount(settings.threads));
    settings.workers = &workers;
    ProgressLine progress;
    const screen::ScreenJob job{request.layout, settings};
    screen::ScreenOutcome outcome = screen::RunScreenJob(job, *input, tables, &progress);
    progress.Clear();
    if (outcome.details) outcome.details->dataDate = dataDate;
    if (const std::optional<int> failed =
            ToldFailure(outcome, settings.candidates, request.Several(), err)) {
        return *failed;
    }
    if (request.matter) {
        if (const auto problem = request.matter->Record(job, AllMarks(request), candidates, outcome, request.registerPath)) {
            return ToldMatterProblem(*problem, kCommand, err);
        }
    }
    const ScreenReport report{request, candidates, outcome, tables, &workers};
    WriteScreenReport(report, out);
    // A summary after lost results would read as a complete screen.
    if (!out.Finish()) return ReportWriteFailure(out, err);
    WriteScreenSummary(report, err);
    return kExitSimilarityJudged;
}

}  // namespace cli
