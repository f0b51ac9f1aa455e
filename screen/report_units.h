// The units of a listed pair side by side, as the page marks them: from the
// judgement's walk, or replayed from the tables.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "screen/pair_walk.h"

namespace engine {
class LoadedTables;
}  // namespace engine

namespace screen {

// One unit of each name as judged, side by side: in the order the units
// stand in the names, with the value the table gave for the pair.
struct ReportUnitPair {
    std::string first;  // UTF-8
    std::string second;
    std::optional<int> value;  // nothing when the swap rule gave T
    bool differs = false;      // the value is not 0 (under the swap rule: the units differ)
};

// The unit pairs of two judged names (code page 932) from the walk of their
// judgement. An empty walk is the swap rule's: the units are then paired
// from the names' ends and those that differ marked.
std::vector<ReportUnitPair> ReportUnitPairs(std::string_view mark1, std::string_view mark2,
                                            const std::vector<LookedUpPair>& walk);

// The unit pairs of two names as judged, from the same lookups --explain
// makes for them.
std::vector<ReportUnitPair> JudgedUnitPairs(std::string_view mark1, std::string_view mark2,
                                            const engine::LoadedTables& tables);

}  // namespace screen
