// Writing every candidate's listed marks in the chosen format.
#include "screen/screen_report.h"

#include <ostream>
#include <string>

#include "screen/line_report.h"
#include "screen/listed_marks.h"
#include "screen/report_row.h"
#include "screen/report_units.h"

namespace screen {
namespace {

std::vector<ListedMark> Listed(const ScreenReport& report, const ScreenResult& result) {
    return ListedMarks(result, report.results.marks, report.settings.top);
}

void WriteLineReport(const ScreenReport& report, std::ostream& out) {
    const LineForm form{report.settings.format, report.settings.severalCandidates, report.settings.excel};
    std::string header;
    AppendHeader(form, header);
    out << header;
    ForEachCandidate(
        report.candidates, report.results,
        [&](const CandidateLine& candidate, const ScreenResult& result) {
            WriteLines(result.readings, Listed(report, result), form, candidate.name, out, report.workers);
        },
        [](const CandidateLine&) {});
}

ReportCounts CandidateCounts(const ScreenResult& result, bool groups) {
    ReportCounts counts{{"readings judged", result.judged},
                        {"readings similar", result.similar},
                        {"readings skipped", SkippedTotal(result.skipped)},
                        {"marks similar", result.similarMarks.Marks()}};
    if (groups) counts.emplace_back("readings of other goods", result.otherGoods);
    return counts;
}

void WritePage(const ScreenReport& report, std::ostream& out) {
    ReportFacts facts = report.page;
    for (const CandidateLine& candidate : report.candidates) facts.candidates.push_back(candidate.name);
    const std::uint64_t read = report.results.candidates.empty() ? 0 : report.results.candidates[0].readingsRead;
    facts.counts = {{"readings read", read}, {"marks read", report.results.marks.Marks()}};
    HtmlReportWriter writer(out, facts);
    ForEachCandidate(
        report.candidates, report.results,
        [&](const CandidateLine& candidate, const ScreenResult& result) {
            writer.BeginCandidate(candidate.name, CandidateCounts(result, report.settings.groups));
            const std::vector<ListedMark> listed = Listed(report, result);
            for (std::size_t m = 0; m < listed.size(); ++m) {
                const KeptRecord& record = result.readings.Record(listed[m].index);
                ReportRow row = RowOf(record, m + 1, listed[m].readings, candidate.name);
                row.units = JudgedUnitPairs(record.Mark1(), record.Mark2(), report.tables);
                writer.Write(row);
            }
        },
        [&](const CandidateLine& candidate) { writer.BeginCandidate(candidate.name, {}, *candidate.refusal); });
    writer.Finish();
}

}  // namespace

void WriteReport(const ScreenReport& report, std::ostream& out) {
    if (report.settings.format == ReportFormat::Html) WritePage(report, out);
    else WriteLineReport(report, out);
}

}  // namespace screen
