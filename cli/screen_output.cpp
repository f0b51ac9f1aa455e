// Writing the screen's results in each format, and its summary.
#include "cli/screen_output.h"

#include <ctime>
#include <ostream>

#include "engine/judgement.h"
#include "engine/loaded_tables.h"
#include "engine/verdict.h"
#include "platform/text/cp932_text.h"
#include "screen/csv_report.h"
#include "screen/html_report.h"
#include "screen/pair_walk.h"
#include "screen/report_row.h"
#include "screen/screen_report.h"

namespace cli {
namespace {

bool SeveralCandidates(const ScreenReport& report) { return report.request.candidatesPath.has_value(); }

// Calls visit(candidate, result) for each candidate screened, in order, and
// refused(candidate) for each refused one.
template <typename Visit, typename Refused>
void ForEachCandidate(const ScreenReport& report, Visit&& visit, Refused&& refused) {
    std::size_t screened = 0;
    for (const screen::CandidateLine& candidate : report.candidates) {
        if (candidate.refusal) refused(candidate);
        else visit(candidate, report.results.candidates[screened++]);
    }
}

// The unit pairs of a listed reading from the same lookups --explain makes
// for the two names as judged.
std::vector<screen::ReportUnitPair> UnitsOf(const screen::KeptRecord& record, const engine::LoadedTables& tables) {
    screen::RecordingLookup lookup([&tables](std::string_view first, std::string_view second, int length) {
        return tables.Lookup(first, second, length);
    });
    engine::Judge(record.Mark1(), record.Mark2(), lookup);
    return screen::ReportUnitPairs(record.Mark1(), record.Mark2(), lookup.Walk());
}

screen::ReportRow RowOf(const screen::ScreenResult& result, const screen::ListedMark& listed,
                        const screen::CandidateLine& candidate) {
    const screen::KeptRecord& r = result.readings.Record(listed.index);
    return screen::ReportRow{candidate.name,
                             r.line,
                             r.Id(),
                             r.Reading(),
                             listed.readings,
                             platform::Cp932ToUtf8(r.Mark1()),
                             platform::Cp932ToUtf8(r.Mark2()),
                             r.valueN,
                             r.valueT,
                             engine::VerdictIsSimilar(r.TPlusN()),
                             {}};
}

std::vector<screen::ListedMark> Listed(const ScreenReport& report, const screen::ScreenResult& result) {
    return screen::ListedMarks(result, report.results.marks, report.request.top);
}

void WriteLines(const ScreenReport& report, std::ostream& out) {
    const screen::ReportFormat format = report.request.format;
    screen::WriteReadingsHeader(format, SeveralCandidates(report), out);
    ForEachCandidate(
        report,
        [&](const screen::CandidateLine& candidate, const screen::ScreenResult& result) {
            screen::WriteReadings(result.readings, Listed(report, result), format,
                                  SeveralCandidates(report) ? &candidate.name : nullptr, out, report.workers);
        },
        [](const screen::CandidateLine&) {});
}

void WriteCsv(const ScreenReport& report, std::ostream& out) {
    screen::CsvReportWriter writer(out, SeveralCandidates(report), report.request.excel);
    ForEachCandidate(
        report,
        [&](const screen::CandidateLine& candidate, const screen::ScreenResult& result) {
            for (const screen::ListedMark& listed : Listed(report, result)) {
                writer.Write(RowOf(result, listed, candidate));
            }
        },
        [](const screen::CandidateLine&) {});
}

std::string Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char text[64] = "";
    if (localtime_r(&now, &local)) std::strftime(text, sizeof text, "%Y-%m-%d %H:%M %Z", &local);
    return text;
}

std::uint64_t SkippedTotal(const screen::ScreenResult& result) {
    std::uint64_t total = 0;
    for (const std::uint64_t count : result.skipped) total += count;
    return total;
}

screen::ReportCounts CandidateCounts(const screen::ScreenResult& result, bool groups) {
    screen::ReportCounts counts{{"readings judged", result.judged},
                                {"readings similar", result.similar},
                                {"readings skipped", SkippedTotal(result)},
                                {"marks similar", result.similarMarks.Marks()}};
    if (groups) counts.emplace_back("readings of other goods", result.otherGoods);
    return counts;
}

void WriteHtml(const ScreenReport& report, std::ostream& out) {
    screen::ReportFacts facts;
    for (const screen::CandidateLine& candidate : report.candidates) facts.candidates.push_back(candidate.name);
    const std::string& path = report.request.registerPath;
    facts.registerName = path.empty() || path == "-" ? "standard input" : path;
    facts.registerBytes = report.registerBytes;
    facts.date = Today();
    facts.options = report.request.options;
    const std::uint64_t read = report.results.candidates.empty() ? 0 : report.results.candidates[0].readingsRead;
    facts.counts = {{"readings read", read}, {"marks read", report.results.marks.Marks()}};
    const bool groups = report.request.settings.groups.has_value();
    screen::HtmlReportWriter writer(out, facts);
    ForEachCandidate(
        report,
        [&](const screen::CandidateLine& candidate, const screen::ScreenResult& result) {
            writer.BeginCandidate(candidate.name, CandidateCounts(result, groups));
            for (const screen::ListedMark& listed : Listed(report, result)) {
                screen::ReportRow row = RowOf(result, listed, candidate);
                row.units = UnitsOf(result.readings.Record(listed.index), report.tables);
                writer.Write(row);
            }
        },
        [&](const screen::CandidateLine& candidate) { writer.BeginCandidate(candidate.name, {}, *candidate.refusal); });
    writer.Finish();
}

}  // namespace

void WriteScreenReport(const ScreenReport& report, std::ostream& out) {
    switch (report.request.format) {
        case screen::ReportFormat::Tsv:
        case screen::ReportFormat::JsonLines: WriteLines(report, out); return;
        case screen::ReportFormat::Csv: WriteCsv(report, out); return;
        case screen::ReportFormat::Html: WriteHtml(report, out); return;
    }
}

void WriteScreenSummary(const ScreenReport& report, std::ostream& err) {
    const bool groups = report.request.settings.groups.has_value();
    ForEachCandidate(
        report,
        [&](const screen::CandidateLine& candidate, const screen::ScreenResult& result) {
            if (SeveralCandidates(report)) err << "candidate " << candidate.name << ":\n";
            screen::WriteSummary(result, report.results.marks, groups, report.request.verbose, err);
        },
        [](const screen::CandidateLine&) {});
}

}  // namespace cli
