// The evidence of one judged pair: its units side by side as the judgement
// pairs them from the end, with the table, section and value of each.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class LoadedTables;
}  // namespace engine

namespace screen_window {

struct UnitEvidence {
    std::string first;  // the candidate's unit, UTF-8
    std::string second;  // the reading's
    std::string table;   // the file the value was read from; empty under the swap rule
    std::size_t section = 0;   // the line its section starts at
    std::optional<int> value;  // nothing under the swap rule
    bool differs = false;
};

struct PairEvidence {
    std::vector<UnitEvidence> units;  // in the order they stand in the names
    bool swapRule = false;            // the names differ by one exchange: T without a table
    std::string failure;              // UTF-8: the table failure that stopped the walk
};

// Judges the two names as judged (code page 932) once more, recording each
// lookup, as the explanation of a single judgement does.
PairEvidence EvidenceOf(std::string_view mark1, std::string_view mark2, const engine::LoadedTables& tables);

}  // namespace screen_window
