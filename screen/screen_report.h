// The screen's report: marks ranked by their best readings, as TSV or JSON lines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "screen/register_screen.h"

namespace screen {

class WorkerPool;

// TSV and JSON lines are written here; CSV (csv_report.h) and HTML
// (html_report.h) from report rows.
enum class ReportFormat { Tsv, JsonLines, Csv, Html };

// A mark as listed: its best reading (an index into result.readings) and
// how many readings it has.
struct ListedMark {
    std::uint32_t index = 0;
    std::uint32_t readings = 1;
};

// The marks of the kept readings, each once under its best reading (lowest
// T+N, then the first in the register; every reading without an id a mark
// of its own), ranked the same way; only the first `top` when given.
// `marks` counts the readings of each.
std::vector<ListedMark> ListedMarks(const ScreenResult& result, const MarkTally& marks, std::optional<std::size_t> top);

// The TSV header line (nothing for JSON lines): line id reading judged_as N
// T T+N verdict readings, after a candidate column when there are several.
void WriteReadingsHeader(ReportFormat format, bool candidateColumn, std::ostream& out);

// The listed marks as TSV lines or as one JSON object a line, all UTF-8,
// with `candidate` in its column when given; made on the workers of `pool`
// when given, written in order. Stops at the first write that fails.
void WriteReadings(const KeptReadings& readings, const std::vector<ListedMark>& listed, ReportFormat format,
                   const std::string* candidate, std::ostream& out, WorkerPool* pool = nullptr);

// What was read, judged, found similar and skipped, by reason; the marks
// read and those with a similar reading; with `groups`, the lines of other
// goods and the malformed codes. With `lineByLine` the skipped lines'
// numbers come first.
void WriteSummary(const ScreenResult& result, const MarkTally& marks, bool groups, bool lineByLine,
                  std::ostream& err);

}  // namespace screen
