// The marks a report lists, each under its best reading, in rank order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace screen {

class MarkTally;
struct ScreenResult;
class WorkerPool;

// A mark as listed: its best reading (an index into result.readings) and
// how many readings it has.
struct ListedMark {
    std::uint32_t index = 0;
    std::uint32_t readings = 1;
};

// The marks of the kept readings, each once under its best reading (lowest
// T+N, then the first in the register; every reading without an id a mark
// of its own), ranked the same way; only the first `top` when given.
// `marks` counts the readings of each, the counting shared out over `pool`
// when given.
std::vector<ListedMark> ListedMarks(const ScreenResult& result, const MarkTally& marks, std::optional<std::size_t> top,
                                    WorkerPool* pool = nullptr);

}  // namespace screen
