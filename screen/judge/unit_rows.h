// The table values of unit pairs in a row per first unit, shared by the
// candidate judges of a screen.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "screen/judge/unit_ids.h"

namespace screen {

// A row for every unit that a candidate's units (or padded forms) hold, of
// kUnitIdCount entries (one for each second unit), each zero until looked
// up: candidates with units in common share their rows, so each value is
// looked up once for all of them and their rows stay few in the caches.
// Rows are made before the screen, by one thread; their entries are filled
// as the screen goes, by whichever thread meets them first (CandidateJudge).
class UnitRows {
public:
    using Lookup = std::function<std::int8_t(std::string_view, std::string_view, int)>;

    explicit UnitRows(Lookup lookup);

    // The row of `unit`, made on first request; it stays where it is.
    std::int16_t* RowOf(std::string_view unit);
    const Lookup& TableLookup() const { return lookup_; }

private:
    struct Free {
        void operator()(std::int16_t* row) const;
    };

    Lookup lookup_;
    std::map<std::string, std::unique_ptr<std::int16_t[], Free>, std::less<>> rows_;
};

}  // namespace screen
