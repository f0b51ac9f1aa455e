// The single judgement as one JSON object: the figures, and with --explain the evidence.
#pragma once

#include <iosfwd>
#include <string_view>

#include "engine/judgement.h"
#include "engine/judgement_evidence.h"

namespace cli {

// One line: {"judged_as":[...],"N":..,"T":..,"T+N":..,"verdict":"類似"}, the
// names and texts in UTF-8; with `evidence`, also the units of each name,
// every pair (its units, table, section, value, relation with what it rests
// on, position and place), the exchanged positions of the swap rule or null,
// and the summary: the same facts as the --explain lines.
void WriteJudgementJson(std::string_view mark1, std::string_view mark2, const engine::Judgement& judgement,
                        const engine::Evidence* evidence, std::ostream& out);

}  // namespace cli
