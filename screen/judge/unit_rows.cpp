// The table values of unit pairs in a row per first unit, shared by the
// candidate judges of a screen.
#include "screen/judge/unit_rows.h"

#include <cstdlib>
#include <new>
#include <utility>

namespace screen {

UnitRows::UnitRows(Lookup lookup) : lookup_(std::move(lookup)) {}

void UnitRows::Free::operator()(std::int16_t* row) const { std::free(row); }

std::int16_t* UnitRows::RowOf(std::string_view unit) {
    const auto found = rows_.find(unit);
    if (found != rows_.end()) return found->second.get();
    // Fresh zeroed pages from calloc cost nothing until an entry is read.
    std::unique_ptr<std::int16_t[], Free> row(static_cast<std::int16_t*>(std::calloc(kUnitIdCount, sizeof(std::int16_t))));
    if (!row) throw std::bad_alloc();
    return rows_.emplace(std::string(unit), std::move(row)).first->second.get();
}

}  // namespace screen
