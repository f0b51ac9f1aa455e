// One screening run: columns, tables, the screen, its stops and the ranking.
#include "screen/screen_job.h"

#include <memory>
#include <new>
#include <system_error>
#include <variant>

#include "engine/loaded_tables.h"
#include "platform/core/errors.h"
#include "platform/text/cp932_text.h"
#include "screen/candidate_check.h"
#include "screen/read/register_header.h"
#include "screen/register_screen.h"
#include "screen/register_source.h"
#include "screen/tally/spill_file.h"

namespace screen {
namespace {

ScreenFailure FailureOf(ScreenFailureKind kind, std::string message) {
    ScreenFailure failure;
    failure.kind = kind;
    failure.message = std::move(message);
    return failure;
}

// What stopped the screen before the register's end, in the order the
// front ends have always told it: the register first, then a table, then a
// strict line, then a request.
std::optional<ScreenFailure> StopOf(const RegisterResults& results) {
    if (results.readFailure) return FailureOf(ScreenFailureKind::Unreadable, *results.readFailure);
    for (std::size_t c = 0; c < results.candidates.size(); ++c) {
        const std::optional<TableFailure>& table = results.candidates[c].tableFailure;
        if (!table) continue;
        ScreenFailure failure = FailureOf(ScreenFailureKind::TableLookup, platform::Cp932ToUtf8(table->message));
        failure.candidate = c;
        failure.line = table->line;
        return failure;
    }
    for (std::size_t c = 0; c < results.candidates.size(); ++c) {
        const ScreenResult& result = results.candidates[c];
        if (!result.stoppedAtSkip) continue;
        ScreenFailure failure = FailureOf(ScreenFailureKind::StrictLine, SkipReasonText(result.skippedLines.back().reason));
        failure.candidate = c;
        failure.line = result.skippedLines.back().line;
        failure.reason = result.skippedLines.back().reason;
        return failure;
    }
    if (results.incomplete) return FailureOf(ScreenFailureKind::Cancelled, "stopped on request");
    return std::nullopt;
}

// The first temporary file that could not be written: one is enough to say.
std::string SpillFailureOf(const RegisterResults& results) {
    if (!results.marks.SpillFailure().empty()) return results.marks.SpillFailure();
    for (const ScreenResult& result : results.candidates) {
        if (!result.similarMarks.SpillFailure().empty()) return result.similarMarks.SpillFailure();
    }
    return {};
}

std::vector<std::vector<ListedMark>> Ranked(const RegisterResults& results, const ScreenSettings& settings) {
    std::vector<std::vector<ListedMark>> listed;
    listed.reserve(results.candidates.size());
    for (const ScreenResult& result : results.candidates) {
        listed.push_back(ListedMarks(result, results.marks, settings.keepBest, settings.workers));
    }
    return listed;
}

// Where the register's facts stand, when its header names them.
std::optional<DetailColumns> DetailColumnsOfHeader(const RegisterLayout& layout, const RecordColumns& columns,
                                                   RegisterSource& source) {
    if (!layout.header || !source.ReadsAtOffsets()) return std::nullopt;
    std::string error;
    const std::optional<std::string_view> peeked = source.PeekFirstLine(kLongestHeader, error);
    if (!peeked) return std::nullopt;
    const std::variant<std::string, HeaderProblem> text = HeaderText(*peeked, layout.encoding);
    const auto* header = std::get_if<std::string>(&text);
    return header ? DetailColumnsOf(*header, layout.syntax, columns) : std::nullopt;
}

// The register's facts of every listed mark's reading.
std::optional<RegisterDetails> DetailsOfListed(const ScreenJob& job, RegisterSource& source,
                                               const ScreenSettings& settings, const DetailColumns& columns,
                                               const ScreenOutcome& outcome) {
    std::vector<WantedLine> wanted;
    for (std::size_t c = 0; c < outcome.listed.size(); ++c) {
        const KeptReadings& readings = outcome.results->candidates[c].readings;
        for (const ListedMark& mark : outcome.listed[c]) {
            const KeptRecord record = readings.Record(mark.index);
            wanted.push_back({record.line, record.Id(), record.Reading()});
        }
    }
    return ReadRegisterDetails(source, job.layout, settings.columns, columns, std::move(wanted));
}

// The run up to the tables: the settings the screen is given, or the failure.
std::optional<ScreenFailure> Prepare(const ScreenJob& job, RegisterSource& source, const engine::LoadedTables& tables,
                                     ScreenSettings& settings) {
    settings.syntax = job.layout.syntax;
    settings.encoding = job.layout.encoding;
    settings.header = job.layout.header;
    auto chosen = ChooseColumns(job.layout, source);
    if (const auto* failure = std::get_if<ColumnFailure>(&chosen)) {
        return FailureOf(failure->unreadable ? ScreenFailureKind::Unreadable : ScreenFailureKind::Columns,
                         failure->message);
    }
    settings.columns = std::get<RecordColumns>(chosen);
    try {
        RequireTablesForScreen(tables, settings);
    } catch (const platform::Exception& failure) {
        return FailureOf(ScreenFailureKind::Tables, platform::Cp932ToUtf8(failure.Message()));
    }
    return std::nullopt;
}

void Run(const ScreenJob& job, RegisterSource& source, const engine::LoadedTables& tables, ScreenObserver* observer,
         ScreenOutcome& outcome) {
    outcome.registerBytes = source.Size();
    ScreenSettings settings = job.settings;
    if ((outcome.failure = Prepare(job, source, tables, settings))) return;
    const std::optional<DetailColumns> details = DetailColumnsOfHeader(job.layout, settings.columns, source);
    const auto results = std::make_shared<const RegisterResults>(Screen(source, settings, tables, observer));
    outcome.results = results;
    outcome.failure = StopOf(*results);
    outcome.spillFailure = SpillFailureOf(*results);
    outcome.listed = Ranked(*results, settings);
    if (details) outcome.details = DetailsOfListed(job, source, settings, *details, outcome);
}

// A failure that ends the run where it stands: what was screened goes with
// it, unless a stop came first, which is then the one told.
void Fail(ScreenOutcome& outcome, ScreenFailureKind kind, std::string message) {
    outcome.results.reset();
    outcome.listed.clear();
    outcome.details.reset();
    if (!outcome.failure) outcome.failure = FailureOf(kind, std::move(message));
}

}  // namespace

std::size_t ScreenedCandidates(const RegisterResults& results) { return results.candidates.size(); }

const ScreenCounts& CountsOf(const RegisterResults& results, std::size_t candidate) {
    return results.candidates.at(candidate);
}

std::uint64_t SimilarMarksOf(const RegisterResults& results, std::size_t candidate) {
    return results.candidates.at(candidate).similarMarks.Marks();
}

std::uint64_t RegisterMarksOf(const RegisterResults& results) { return results.marks.Marks(); }

KeptRecord RecordOf(const RegisterResults& results, std::size_t candidate, const ListedMark& mark) {
    return results.candidates.at(candidate).readings.Record(mark.index);
}

ScreenOutcome RunScreenJob(const ScreenJob& job, RegisterSource& source, const engine::LoadedTables& tables,
                           ScreenObserver* observer) {
    ScreenOutcome outcome;
    try {
        Run(job, source, tables, observer, outcome);
    } catch (const SpillReadError& failure) {
        Fail(outcome, ScreenFailureKind::TemporaryFile, failure.what());
    } catch (const std::bad_alloc&) {
        Fail(outcome, ScreenFailureKind::Memory, "out of memory");
    } catch (const std::system_error& failure) {
        Fail(outcome, ScreenFailureKind::Threads, "cannot start a thread: " + failure.code().message());
    }
    return outcome;
}

ScreenOutcome RunScreenJob(const ScreenJob& job, const std::string& registerPath, const engine::LoadedTables& tables,
                           ScreenObserver* observer) {
    ScreenOutcome outcome;
    std::string error;
    try {
        if (const std::unique_ptr<RegisterSource> source = RegisterSource::Open(registerPath, error)) {
            return RunScreenJob(job, *source, tables, observer);
        }
        outcome.failure = FailureOf(ScreenFailureKind::Unreadable, error);
    } catch (const std::bad_alloc&) {
        Fail(outcome, ScreenFailureKind::Memory, "out of memory");
    }
    return outcome;
}

}  // namespace screen
