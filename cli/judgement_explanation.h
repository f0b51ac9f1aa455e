// The explanation of a judgement: every unit pair of T with its table, value, relation and place.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "engine/judgement_evidence.h"
#include "screen/pair_walk.h"

namespace cli {

// The evidence of an accepted judgement from the lookups it made, in the
// order it made them (from the names' ends).
engine::Evidence EvidenceOf(std::string_view mark1, std::string_view mark2,
                            const std::vector<screen::LookedUpPair>& walk);

// What --explain adds after the result: one line per unit pair in the order
// the units stand in the names, with the table file and section it was read
// from and its value, then the relation of its sounds and its place; or,
// when the swap rule gave T, the line saying so with the units exchanged.
// Then the summary line.
void WriteExplanation(const engine::Evidence& evidence, std::ostream& out);

}  // namespace cli
