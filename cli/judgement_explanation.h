// The explanation of a judgement: every unit pair of T with its table and value.
#pragma once

#include <iosfwd>
#include <vector>

#include "screen/pair_walk.h"

namespace cli {

// What --explain adds after the result: one line per unit pair in the order
// the units stand in the names, with the table file and section it was read
// from; or, when no pair was looked up, the line saying that the swap rule
// gave T. `walk` is in the order of the lookups, from the names' ends.
void WriteExplanation(const std::vector<screen::LookedUpPair>& walk, std::ostream& out);

}  // namespace cli
