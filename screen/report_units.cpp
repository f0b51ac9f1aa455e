// Unit pairs of a listed pair, from the judgement's walk.
#include "screen/report_units.h"

#include "engine/judgement.h"
#include "engine/loaded_tables.h"
#include "engine/unit_pairs.h"
#include "platform/text/cp932_text.h"

namespace screen {

std::vector<ReportUnitPair> ReportUnitPairs(std::string_view mark1, std::string_view mark2,
                                            const std::vector<LookedUpPair>& walk) {
    std::vector<ReportUnitPair> units;
    if (!walk.empty()) {
        // The walk runs from the names' ends.
        for (auto pair = walk.rbegin(); pair != walk.rend(); ++pair) {
            units.push_back({platform::Cp932ToUtf8(pair->first), platform::Cp932ToUtf8(pair->second),
                             pair->value, pair->value != 0});
        }
        return units;
    }
    const engine::UnitPairs pairs = engine::PairUnitsFromEnd(mark1, mark2);
    for (auto pair = pairs.end(); pair != pairs.begin();) {
        --pair;
        units.push_back({platform::Cp932ToUtf8(pair->first), platform::Cp932ToUtf8(pair->second),
                         std::nullopt, pair->first != pair->second});
    }
    return units;
}

std::vector<ReportUnitPair> JudgedUnitPairs(std::string_view mark1, std::string_view mark2,
                                            const engine::LoadedTables& tables) {
    RecordingLookup lookup([&tables](std::string_view first, std::string_view second, int length) {
        return tables.Lookup(first, second, length);
    });
    engine::Judge(mark1, mark2, lookup);
    return ReportUnitPairs(mark1, mark2, lookup.Walk());
}

}  // namespace screen
