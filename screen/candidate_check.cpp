// The candidates checked before a screen: which are refused, and whether the
// tables hold what judging them needs.
#include "screen/candidate_check.h"

#include "engine/loaded_tables.h"
#include "engine/mark_check.h"
#include "engine/unit_pairs.h"
#include "platform/text/cp932_text.h"
#include "screen/judge/mark_padding.h"
#include "screen/register_screen.h"
#include "screen/skip_reason.h"
#include "screen/typed_mark.h"

namespace screen {

std::vector<CandidateLine> CheckedCandidates(const std::vector<CandidateEntry>& entries, bool fold) {
    std::vector<CandidateLine> candidates;
    for (const CandidateEntry& entry : entries) {
        CandidateLine& line = candidates.emplace_back(CandidateLine{entry.text, std::nullopt, {}});
        if (entry.problem) {
            line.refusal = CandidateProblemText(*entry.problem);
            continue;
        }
        const TypedMark typed = TypeMark(entry.text, fold);
        const engine::MarkCheck check = engine::CheckMarks(typed.mark, typed.mark, typed.text);
        if (!check.Accepted()) line.refusal = platform::Cp932ToUtf8(engine::RejectionText(*check.rejection));
    }
    return candidates;
}

void RequireCandidateTables(const engine::LoadedTables& tables, std::string_view candidate, bool pad) {
    for (const engine::UnitPair& pair : engine::PairUnitsFromEnd(candidate, candidate)) {
        tables.RequireTableFor(pair.first, static_cast<int>(pair.first.size()));
    }
    if (pad) tables.RequireTableFor(std::string_view(&kPaddingZero, 1), 1);
}

void RequireTablesForScreen(const engine::LoadedTables& tables, const ScreenSettings& settings) {
    for (const std::string& candidate : settings.candidates) {
        RequireCandidateTables(tables, TypeMark(candidate, settings.fold).mark, settings.pad);
    }
}

}  // namespace screen
