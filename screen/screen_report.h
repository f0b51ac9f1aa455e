// The screen's report: readings ranked by T+N, as TSV or JSON lines.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <vector>

#include "screen/register_screen.h"

namespace screen {

enum class ReportFormat { Tsv, JsonLines };

// The screened readings ranked by T+N, lowest first, ties in register
// order; only the first `top` when given.
std::vector<const ScreenedReading*> RankedReadings(const ScreenResult& result,
                                                   std::optional<std::size_t> top);

// The ranked readings as TSV with a header line, or as one JSON object a
// line, all UTF-8. Stops at the first write that fails.
void WriteReadings(const std::vector<const ScreenedReading*>& ranked, ReportFormat format,
                   std::ostream& out);

// What was read, judged, found similar and skipped, by reason; with
// `lineByLine` the skipped lines' numbers before it.
void WriteSummary(const ScreenResult& result, bool lineByLine, std::ostream& err);

}  // namespace screen
