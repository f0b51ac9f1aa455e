// Ranking marks rather than readings: each mark once, under its best reading.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "screen/tally/kept_readings.h"

namespace screen {

// The places in `readings` (kept in register order) of the readings to
// list: for every mark its best reading, the lowest T+N, then the first in
// the register, ranked the same way; only the first `top` when given. Lines
// with the same id are one mark; a reading without an id is a mark of its
// own.
std::vector<std::uint32_t> RankMarks(const KeptReadings& readings, std::optional<std::size_t> top);

}  // namespace screen
