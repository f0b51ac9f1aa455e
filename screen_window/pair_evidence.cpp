// Judging a listed pair again to show how each unit pair counted.
#include "screen_window/pair_evidence.h"

#include "engine/coefficient_lookup.h"
#include "engine/judgement.h"
#include "engine/loaded_tables.h"
#include "engine/table_sections.h"
#include "platform/text/cp932_text.h"
#include "screen/pair_walk.h"
#include "screen/report_row.h"

namespace screen_window {

PairEvidence EvidenceOf(std::string_view mark1, std::string_view mark2, const engine::LoadedTables& tables) {
    screen::RecordingLookup lookup([&tables](std::string_view first, std::string_view second, int length) {
        return tables.Lookup(first, second, length);
    });
    const engine::Judgement judgement = engine::Judge(mark1, mark2, lookup);
    PairEvidence evidence;
    if (judgement.failure) evidence.failure = platform::Cp932ToUtf8(judgement.failure->message);
    const std::vector<screen::LookedUpPair>& walk = lookup.Walk();
    evidence.swapRule = walk.empty() && judgement.Judged();
    const std::vector<screen::ReportUnitPair> pairs = screen::ReportUnitPairs(mark1, mark2, walk);
    // The pairs stand in name order; the walk went from the ends.
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        UnitEvidence unit{pairs[i].first, pairs[i].second, {}, 0, pairs[i].value, pairs[i].differs};
        if (!walk.empty()) {
            const screen::LookedUpPair& looked = walk[walk.size() - 1 - i];
            unit.table = engine::TableFileFor(looked.first);
            unit.section = engine::SectionStart(static_cast<int>(looked.first.size()));
        }
        evidence.units.push_back(std::move(unit));
    }
    return evidence;
}

}  // namespace screen_window
