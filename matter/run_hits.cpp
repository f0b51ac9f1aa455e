// A screen's listed marks and counts, as a matter keeps them.
#include "matter/run_hits.h"

#include <algorithm>

#include "matter/matter_file.h"
#include "matter/unjudged_reason.h"
#include "screen/report_columns.h"
#include "screen/report_row.h"
#include "screen/table_cells.h"

namespace matter {

std::vector<Hit> HitsOf(const screen::RegisterResults* results,
                        const std::vector<std::vector<screen::ListedMark>>& listed,
                        const std::vector<MatterCandidate>& candidates) {
    std::vector<Hit> hits;
    constexpr auto kJudgedAs = static_cast<std::size_t>(screen::TableColumns::IndexOf<screen::JudgedAsColumn>());
    const std::size_t screened = results ? screen::ScreenedCandidates(*results) : 0;
    for (std::size_t c = 0; c < screened && c < listed.size() && c < candidates.size(); ++c) {
        std::uint64_t rank = 0;
        for (const screen::ListedMark& mark : listed[c]) {
            const screen::ReportRow row = screen::RowOf(screen::RecordOf(*results, c, mark), ++rank, mark.readings,
                                                        candidates[c].name, candidates[c].written);
            hits.push_back(Hit{candidates[c].name, std::string(row.id), std::string(row.reading),
                               screen::TableCellOf(row, kJudgedAs).text, row.valueN, row.valueT, row.readings,
                               row.line, rank, std::string(row.written)});
        }
    }
    return hits;
}

UnjudgedReadings UnjudgedOf(const screen::RegisterResults* results, const std::vector<MatterCandidate>& candidates) {
    UnjudgedReadings unjudged;
    const std::size_t screened = results ? screen::ScreenedCandidates(*results) : 0;
    for (std::size_t c = 0; c < screened && c < candidates.size(); ++c) {
        const screen::ScreenCounts& result = screen::CountsOf(*results, c);
        const std::size_t listed = std::min(result.skippedLines.size(), kUnjudgedListed);
        for (std::size_t i = 0; i < listed; ++i) {
            const screen::SkippedLine& line = result.skippedLines[i];
            unjudged.listed.push_back({candidates[c].name, line.line, line.id, line.reading,
                                       std::string(UnjudgedReasonName(line.reason))});
        }
        const std::uint64_t more = result.skippedLines.size() - listed + result.skippedLinesBeyond;
        if (more > 0) unjudged.unlisted.emplace_back(candidates[c].name, more);
    }
    return unjudged;
}

void KeepUnjudged(screen::ScreenSettings& settings) {
    if (settings.recordSkips) return;
    settings.recordSkips = true;
    settings.skippedLinesKept = kUnjudgedListed;
}

MatterRun RunOf(const screen::RegisterResults* results, const RegisterIdentity& identity, std::size_t hits) {
    MatterRun run;
    run.date = LocalTimeText();
    run.registerFile = identity;
    run.counts.listed = hits;
    const std::size_t screened = results ? screen::ScreenedCandidates(*results) : 0;
    if (screened == 0) return run;
    const screen::ScreenCounts& first = screen::CountsOf(*results, 0);
    run.counts.readingsRead = first.readingsRead;
    run.counts.skipped = screen::SkippedTotal(first.skipped);
    for (std::size_t c = 0; c < screened; ++c) {
        const screen::ScreenCounts& result = screen::CountsOf(*results, c);
        run.counts.judged += result.judged;
        run.counts.similar += result.similar;
    }
    return run;
}

}  // namespace matter
