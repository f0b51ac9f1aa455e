// Writing every candidate's listed marks in the chosen format.
#include "screen/screen_report.h"

#include <ostream>
#include <string>

#include "screen/report/each_candidate.h"
#include "screen/report/line_report.h"
#include "screen/part_finding.h"
#include "screen/report_row.h"
#include "screen/report_units.h"
#include "screen/report_words.h"
#include "screen/skip_reason.h"
#include "screen/tpn_bands.h"

namespace screen {
namespace {

const std::vector<ListedMark>& Listed(const ScreenReport& report, const ScreenResult& result) {
    return report.listed[static_cast<std::size_t>(&result - report.results.candidates.data())];
}

void WriteLineReport(const ScreenReport& report, std::ostream& out) {
    const LineForm form{report.settings.format,
                        {report.settings.severalCandidates, report.settings.writtenMarks, report.details != nullptr},
                        report.settings.excel, &report.tables, report.details};
    std::string header;
    AppendHeader(form, header);
    out << header;
    ForEachCandidate(
        report.candidates, report.results,
        [&](const CandidateLine& candidate, const ScreenResult& result) {
            WriteLines(result.readings, Listed(report, result), form, candidate.name, out, report.workers,
                       candidate.written);
        },
        [](const CandidateLine&) {});
}

// The English page states the total skipped alone, as its readers' scripts
// know it; the Japanese one also each reason lines were skipped for.
ReportCounts CandidateCounts(const ScreenResult& result, const ReportSettings& settings) {
    const ReportLanguage language = settings.language;
    const auto word = [language](ReportWord w) { return std::string(Word(w, language)); };
    ReportCounts counts{{word(ReportWord::ReadingsJudged), result.judged},
                        {word(ReportWord::ReadingsSimilar), result.similar},
                        {word(ReportWord::ReadingsSkipped), SkippedTotal(result.skipped)}};
    for (std::size_t r = 0; r < kSkipReasonCount && language == ReportLanguage::Japanese; ++r) {
        if (result.skipped[r] == 0) continue;
        counts.emplace_back(word(ReportWord::SkippedFor) + SkipReasonText(static_cast<SkipReason>(r), language, settings.padded),
                            result.skipped[r]);
    }
    if (settings.parts) {
        counts.emplace_back(word(ReportWord::ReadingsThroughParts), result.judgedThroughParts);
        counts.emplace_back(word(ReportWord::ReadingsSimilarInAPart), result.similarThroughParts);
    }
    counts.emplace_back(word(ReportWord::MarksSimilar), result.similarMarks.Marks());
    if (settings.groups) {
        counts.emplace_back(word(ReportWord::OtherGoods), result.otherGoods);
        counts.emplace_back(word(ReportWord::MalformedCodes), result.malformedGroupCodes);
    }
    return counts;
}

// How the page heads a candidate: a reading of a mark as written is named
// with its mark, 白梅: ｼﾗｳﾒ.
std::string PageName(const CandidateLine& candidate) {
    return candidate.written.empty() ? candidate.name : candidate.written + ": " + candidate.name;
}

void WritePage(const ScreenReport& report, std::ostream& out) {
    ReportFacts facts = report.page;
    facts.registerDetails = report.details != nullptr;
    for (const CandidateLine& candidate : report.candidates) facts.candidates.push_back(PageName(candidate));
    const std::uint64_t read = report.results.candidates.empty() ? 0 : report.results.candidates[0].readingsRead;
    const ReportLanguage language = report.settings.language;
    facts.counts = {{std::string(Word(ReportWord::ReadingsRead, language)), read},
                    {std::string(Word(ReportWord::MarksRead, language)), report.results.marks.Marks()}};
    if (report.results.incomplete) facts.stoppedAfter = read;
    HtmlReportWriter writer(out, facts, language);
    ForEachCandidate(
        report.candidates, report.results,
        [&](const CandidateLine& candidate, const ScreenResult& result) {
            writer.BeginCandidate(PageName(candidate), CandidateCounts(result, report.settings));
            writer.Skipped({SkippedTotal(result.skipped),
                            report.settings.listSkippedLines ? &result.skippedLines : nullptr,
                            report.settings.padded});
            const std::vector<ListedMark>& listed = Listed(report, result);
            if (!listed.empty()) writer.Chart(CountTPlusNBands(result.readings, listed));
            for (std::size_t m = 0; m < listed.size(); ++m) {
                const KeptRecord& record = result.readings.Record(listed[m].index);
                ReportRow row = RowOf(record, m + 1, listed[m].readings, candidate.name, candidate.written);
                TakeDetails(report.details, row);
                row.evidence = JudgedEvidence(record.Mark1(), record.Mark2(), report.tables);
                // A part finding's evidence says first which run was judged.
                const std::string part = PartEvidence(record.part, record.Reading());
                if (!part.empty()) row.evidence.summary = part + ": " + row.evidence.summary;
                writer.Write(row);
            }
        },
        [&](const CandidateLine& candidate) { writer.BeginCandidate(PageName(candidate), {}, *candidate.refusal); });
    writer.Finish();
}

}  // namespace

void WriteReport(const ScreenReport& report, std::ostream& out) {
    if (report.settings.format == ReportFormat::Html) WritePage(report, out);
    else WriteLineReport(report, out);
}

}  // namespace screen
