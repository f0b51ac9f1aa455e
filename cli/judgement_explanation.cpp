// The explanation of a judgement: every unit pair of T with its table and value.
#include "cli/judgement_explanation.h"

#include <ostream>

#include "engine/coefficient_lookup.h"
#include "engine/t_coefficient.h"
#include "platform/text/cp932_text.h"

namespace cli {

void WriteExplanation(const std::vector<screen::LookedUpPair>& walk, std::ostream& out) {
    // Every accepted name has a unit, so a sum always looks one up: a walk
    // without lookups is one the swap rule decided.
    if (walk.empty()) {
        out << "swap rule: the names differ by one exchange of neighbouring units, T "
            << engine::kSwapT << ", no table read\n";
        return;
    }
    for (auto pair = walk.rbegin(); pair != walk.rend(); ++pair) {
        // Brackets keep a blank unit visible.
        out << '[' << platform::Cp932ToUtf8(pair->first) << "] [" << platform::Cp932ToUtf8(pair->second)
            << "] " << engine::TableFileFor(pair->first) << " section "
            << engine::SectionStart(static_cast<int>(pair->first.size())) << ": "
            << static_cast<int>(pair->value) << '\n';
    }
}

}  // namespace cli
