// Writing the screen's summary.
#include "screen/screen_summary.h"

#include <ostream>
#include <sstream>

#include "screen/report/each_candidate.h"
#include "screen/register_screen.h"
#include "screen/skip_reason.h"

namespace screen {

void WriteSummary(const ScreenResult& result, const MarkTally& marks, const ReportSettings& settings,
                  bool lineByLine, std::ostream& err) {
    const auto reason = [&settings](SkipReason r) { return SkipReasonText(r, ReportLanguage::English, settings.padded); };
    if (lineByLine) {
        for (const SkippedLine& skipped : result.skippedLines) {
            err << "line " << skipped.line << ": " << reason(skipped.reason) << '\n';
        }
    }
    if (settings.parts) {
        err << result.readingsRead << " readings read, " << result.judged << " judged whole, "
            << result.judgedThroughParts << " judged through parts, " << SkippedTotal(result.skipped) << " skipped\n";
        err << "  " << result.similar << " similar whole, " << result.similarThroughParts << " similar in a part, "
            << result.partsRefused << " parts refused\n";
    } else {
        err << result.readingsRead << " readings read, " << result.judged << " judged, " << result.similar
            << " similar, " << SkippedTotal(result.skipped) << " skipped\n";
    }
    for (std::size_t r = 0; r < kSkipReasonCount; ++r) {
        if (result.skipped[r] == 0) continue;
        err << "  " << result.skipped[r] << ' ' << reason(static_cast<SkipReason>(r)) << '\n';
    }
    err << marks.Marks() << " marks read, " << result.similarMarks.Marks() << " similar\n";
    if (settings.groups) {
        err << result.otherGoods << " readings of other goods not judged, " << result.malformedGroupCodes
            << " malformed group codes\n";
    }
}

void WriteSummaries(const ScreenReport& report, bool lineByLine, std::ostream& err) {
    // Made whole first and written at once: standard error is unbuffered,
    // and each piece written to it would be a write of its own.
    std::ostringstream text;
    ForEachCandidate(
        report.candidates, report.results,
        [&](const CandidateLine& candidate, const ScreenResult& result) {
            if (report.settings.severalCandidates) text << "candidate " << candidate.name << ":\n";
            WriteSummary(result, report.results.marks, report.settings, lineByLine, text);
        },
        [](const CandidateLine&) {});
    err << text.view();
}

}  // namespace screen
