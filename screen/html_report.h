// The screen's report as one self-contained HTML page, to attach to an
// opinion: no scripts, nothing fetched, laid out for A4 paper.
#pragma once

#include <cstdint>
#include <ctime>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "screen/report_columns.h"
#include "screen/report_row.h"
#include "screen/report_words.h"
#include "screen/screen_counts.h"
#include "screen/tpn_bands.h"

namespace screen {

using ReportCounts = std::vector<std::pair<std::string, std::uint64_t>>;

// What the page says before the tables.
struct ReportFacts {
    std::vector<std::string> candidates;       // UTF-8, as typed
    std::optional<std::string> registerName;   // as given on the command line; none: standard input
    std::optional<std::uint64_t> registerBytes;
    std::tm date{};                                            // when the screen ran, local time and zone
    std::vector<std::pair<std::string, std::string>> options;  // as given, name and value
    ReportCounts counts;                                       // for the whole register
    // When the screen was stopped before the register's end: the readings
    // read until then, which the page says at its top.
    std::optional<std::uint64_t> stoppedAfter;
    // The register carries registration numbers and marks as written: the
    // tables show them, its similar-group codes and its data's date.
    bool registerDetails = false;
};

// A candidate's lines not judged, for the page's list of them.
struct ReportSkips {
    std::uint64_t total = 0;                  // readings not judged, whether listed or not
    const std::vector<SkippedLine>* listed = nullptr;  // when the screen kept them
    bool padded = false;                      // the screen mended lengths
};

// Writes the page's head and facts on construction, then one section a
// candidate holding its ranked table, and closes the page on Finish; its
// own words in `language`. All text is escaped; bytes that are no UTF-8 (in
// a file name) show as U+FFFD, control and bidirectional characters by their
// code in a marked span (<U+202E>).
class HtmlReportWriter {
public:
    HtmlReportWriter(std::ostream& out, const ReportFacts& facts, ReportLanguage language);

    // Starts a candidate's section; a refused candidate's shows the refusal
    // instead of a table.
    void BeginCandidate(std::string_view candidate, const ReportCounts& counts,
                        std::optional<std::string_view> refusal = std::nullopt);
    // A bar chart of the candidate's listed marks by bands of T+N, with the
    // verdict's threshold drawn; before its rows.
    void Chart(const TPlusNBandCounts& counts);
    void Write(const ReportRow& row);
    // The candidate's lines not judged: their number in the sentence that
    // says nothing was found, and each listed line with its id, reading and
    // reason in a section after the table.
    void Skipped(const ReportSkips& skips) { skips_ = skips; }
    void Finish();

private:
    void EndCandidate();
    void SkippedTable(const std::vector<SkippedLine>& lines);
    std::string_view Words(ReportWord word) const;

    std::ostream& out_;
    ReportLanguage language_;
    ShownColumns shown_;
    bool inSection_ = false;
    bool refused_ = false;
    std::uint64_t rows_ = 0;
    ReportSkips skips_;
};

// The print layout every page of the program shares: A4, its type, its
// headings and its tables.
extern const std::string_view kPrintStyle;

// Text as HTML character data or attribute value.
std::string HtmlEscaped(std::string_view text);

}  // namespace screen
