// The row view the CSV and HTML reports are written from: one judged
// reading as a report shows it, whatever the screen keeps for it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "screen/pair_walk.h"

namespace screen {

// One unit of each name as judged, side by side: in the order the units
// stand in the names, with the value the table gave for the pair.
struct ReportUnitPair {
    std::string first;  // UTF-8
    std::string second;
    std::optional<int> value;  // nothing when the swap rule gave T
    bool differs = false;      // the value is not 0 (under the swap rule: the units differ)
};

struct ReportRow {
    std::string_view candidate;  // UTF-8, as typed
    std::uint64_t line = 0;
    std::string_view id;
    std::string_view reading;    // as in the register
    std::uint32_t readings = 1;  // the readings of its mark
    std::string judgedFirst;     // the two names as judged, UTF-8
    std::string judgedSecond;
    std::int32_t valueN = 0;
    std::int32_t valueT = 0;
    bool similar = false;
    std::vector<ReportUnitPair> units;  // for reports that show them

    std::int32_t TPlusN() const { return valueT + valueN; }
};

// The unit pairs of two judged names (code page 932) from the walk of their
// judgement. An empty walk is the swap rule's: the units are then paired
// from the names' ends and those that differ marked.
std::vector<ReportUnitPair> ReportUnitPairs(std::string_view mark1, std::string_view mark2,
                                            const std::vector<LookedUpPair>& walk);

// The verdict word of a row: 類似 or 非類似.
std::string_view VerdictText(bool similar);

}  // namespace screen
