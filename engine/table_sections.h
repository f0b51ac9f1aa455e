// Where a coefficient table's sections and usable rows stand.
#pragma once

#include <array>
#include <cstddef>

namespace engine {

// Where a coefficient table's sections stand: the header line of each, for
// first units of one, two and three or more bytes.
inline constexpr std::array<std::size_t, 3> kSectionHeaderLines = {0, 133, 266};

// Row lines read after a section's header; only the rows before the last can
// match, so a section holds this many less one usable rows.
inline constexpr std::size_t kRowsSearched = 130;
inline constexpr std::size_t kUsableRows = kRowsSearched - 1;

// The header line of the section for a first unit of that many bytes.
constexpr std::size_t SectionStart(int unitLength) {
    if (unitLength == 1) return kSectionHeaderLines[0];
    if (unitLength == 2) return kSectionHeaderLines[1];
    return kSectionHeaderLines[2];
}

}  // namespace engine
