// A screen's listed marks and counts, as a matter keeps them.
#include "matter/run_hits.h"

#include "matter/matter_file.h"
#include "screen/report_columns.h"
#include "screen/report_row.h"
#include "screen/table_cells.h"

namespace matter {

std::vector<Hit> HitsOf(const screen::RegisterResults* results,
                        const std::vector<std::vector<screen::ListedMark>>& listed,
                        const std::vector<std::string>& candidates) {
    std::vector<Hit> hits;
    constexpr auto kJudgedAs = static_cast<std::size_t>(screen::TableColumns::IndexOf<screen::JudgedAsColumn>());
    const std::size_t screened = results ? screen::ScreenedCandidates(*results) : 0;
    for (std::size_t c = 0; c < screened && c < listed.size() && c < candidates.size(); ++c) {
        std::uint64_t rank = 0;
        for (const screen::ListedMark& mark : listed[c]) {
            const screen::ReportRow row =
                screen::RowOf(screen::RecordOf(*results, c, mark), ++rank, mark.readings, candidates[c]);
            hits.push_back(Hit{candidates[c], std::string(row.id), std::string(row.reading),
                               screen::TableCellOf(row, kJudgedAs).text, row.valueN, row.valueT, row.readings,
                               row.line, rank});
        }
    }
    return hits;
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
