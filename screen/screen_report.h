// The screen's report: every candidate's listed marks in the chosen format.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <vector>

#include "screen/each_candidate.h"
#include "screen/html_report.h"
#include "screen/listed_marks.h"
#include "screen/register_screen.h"
#include "screen/report_format.h"
#include "screen/report_language.h"

namespace engine {
class LoadedTables;
}  // namespace engine

namespace screen {

class WorkerPool;

struct ReportSettings {
    ReportFormat format = ReportFormat::Tsv;
    bool excel = false;  // CSV for a spreadsheet (csv_report.h)
    // The candidates came from a file: the line outputs gain a candidate
    // column and the summaries a heading each.
    bool severalCandidates = false;
    bool groups = false;  // the screen judged only the marks of some goods
    ReportLanguage language = ReportLanguage::Japanese;  // of the page
    bool padded = false;  // the screen mended lengths that differ by one or two units
    // The candidates are the readings of marks as written: the line outputs
    // gain a written column, the page names each reading's mark.
    bool writtenMarks = false;
    bool parts = false;  // the screen judged the parts of readings too
    // The page lists the lines not judged that the screen kept; vorud keeps
    // them for a matter too, and lists them only with --verbose.
    bool listSkippedLines = true;
};

// Everything a report draws on.
struct ScreenReport {
    const std::vector<CandidateLine>& candidates;
    const RegisterResults& results;
    // For each of the results' candidates, its marks as ranked (ScreenOutcome).
    const std::vector<std::vector<ListedMark>>& listed;
    const engine::LoadedTables& tables;  // for the units the page marks
    ReportSettings settings;
    // The page's register, date and options; the candidates and the counts
    // are filled in from the results.
    ReportFacts page;
    WorkerPool* workers = nullptr;  // to make the lines of the report
};

// The listed marks of every screened candidate in order, as TSV, JSON
// lines, CSV or one HTML page; a refused candidate has its section on the
// page and nothing in the other formats.
void WriteReport(const ScreenReport& report, std::ostream& out);

}  // namespace screen
