// Listing marks rather than readings: each mark once, under its best reading.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace screen {

// What ranking needs of a judged reading.
struct RankedReading {
    std::string_view id;  // lines with the same id are one mark; an empty id is a mark of its own
    std::uint64_t line = 0;
    std::int32_t tPlusN = 0;
};

// The places in `readings` of the readings to list: for every mark its best
// reading (lowest T+N, then the first in the register), ranked the same way;
// only the first `top` when given.
std::vector<std::size_t> RankMarks(const std::vector<RankedReading>& readings, std::optional<std::size_t> top);

}  // namespace screen
