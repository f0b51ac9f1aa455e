// The whole judgement over any lookup: check, N, T, T+N and the verdict in one entry.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/mark_check.h"
#include "engine/t_coefficient.h"
#include "engine/verdict.h"
#include "platform/core/errors.h"

namespace engine {

// A lookup that failed part way through T: the table's error message, code
// page 932 text.
struct LookupFailure {
    std::string message;
};

// The whole judgement of two names: the checks' outcome (with N, and the
// script also when refused), then T, T+N and the verdict. A table that fails
// leaves T as the sum of the pairs before it and says why.
struct Judgement {
    MarkCheck check;
    std::int32_t valueT = 0;
    std::optional<LookupFailure> failure;

    bool Judged() const { return check.Accepted() && !failure; }
    std::int32_t TPlusN() const { return valueT + check.valueN; }
    bool Similar() const { return VerdictIsSimilar(TPlusN()); }
};

// Judges two normalised names with `lookup(first, second, firstLength)`
// giving each pair's value; `text` says whether they hold stand-ins. The
// window runs the same steps one at a time, showing each figure as it comes.
template <typename Lookup>
Judgement Judge(std::string_view mark1, std::string_view mark2, Lookup&& lookup,
                MarkText text = MarkText::Whole) {
    Judgement judgement{CheckMarks(mark1, mark2, text), 0, std::nullopt};
    if (!judgement.check.Accepted()) return judgement;
    try {
        ComputeT(mark1, mark2, judgement.valueT, lookup);
    } catch (const platform::Exception& failure) {
        judgement.failure = LookupFailure{failure.Message()};
    }
    return judgement;
}

}  // namespace engine
