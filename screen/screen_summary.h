// The screen's summary: what was read, judged, found similar and skipped.
#pragma once

#include <iosfwd>

#include "screen/screen_report.h"

namespace screen {

class MarkTally;
struct ScreenResult;

// What was read, judged, found similar and skipped, by reason; the marks
// read and those with a similar reading; when the settings say the screen
// judged some goods only, the lines of other goods and the malformed codes.
// With `lineByLine` the skipped lines' numbers come first. When the screen
// judged parts, readings judged whole and through parts apart, and those
// similar whole and only in a part.
void WriteSummary(const ScreenResult& result, const MarkTally& marks, const ReportSettings& settings,
                  bool lineByLine, std::ostream& err);

// The summary of every screened candidate, headed by its name when there
// are several.
void WriteSummaries(const ScreenReport& report, bool lineByLine, std::ostream& err);

}  // namespace screen
