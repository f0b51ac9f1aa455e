// The explanation of a judgement: every unit pair of T with its table and value.
#include "cli/judgement_explanation.h"

#include <ostream>
#include <string>
#include <string_view>

#include "engine/coefficient_lookup.h"
#include "engine/t_coefficient.h"
#include "platform/text/cp932_text.h"
#include "screen/visible_text.h"

namespace cli {
namespace {

// A unit as it shows between the brackets: UTF-8, with control characters
// and the backslash escaped, so that one pair stays one line and nothing
// reaches a terminal raw.
std::string ShownUnit(std::string_view cp932) { return screen::VisibleText(platform::Cp932ToUtf8(cp932)); }

}  // namespace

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
        out << '[' << ShownUnit(pair->first) << "] [" << ShownUnit(pair->second)
            << "] " << engine::TableFileFor(pair->first) << " section "
            << engine::SectionStart(static_cast<int>(pair->first.size())) << ": "
            << static_cast<int>(pair->value) << '\n';
    }
}

}  // namespace cli
