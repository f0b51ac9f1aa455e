// The explanation of a judgement: every unit pair of T with its table and value.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace cli {

// One unit pair of the per-unit sum and the value its table gave.
struct LookedUpPair {
    std::string first;  // code page 932
    std::string second;
    std::int8_t value = 0;
};

// What --explain adds after the result: one line per unit pair in the order
// the units stand in the names, with the table file and section it was read
// from; or, when no pair was looked up, the line saying that the swap rule
// gave T. `walk` is in the order of the lookups, from the names' ends.
void WriteExplanation(const std::vector<LookedUpPair>& walk, std::ostream& out);

}  // namespace cli
