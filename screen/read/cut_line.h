// A register line as a piece's cutter gives it: its text, its first field separators, a NUL or quote in it.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace screen {

// What the cutter learnt of a line while looking for its end, so that a
// record is read without a second pass over its bytes. A line made from its
// text alone is not cut: its fields are yet to be found.
struct CutLine {
    // Enough for the columns of every layout but the widest.
    static constexpr std::size_t kSeparatorsKept = 8;

    CutLine() = default;
    explicit CutLine(std::string_view line) : text(line) {}

    std::string_view text;  // without the line end
    bool cut = false;       // the fields below were found
    bool holdsNul = false;
    bool holdsQuote = false;     // a CSV line's: its fields are not cut at every comma
    std::size_t separators = 0;  // all the tabs, or a CSV line's commas
    // From the line's start: the first min(separators, kSeparatorsKept).
    std::array<std::size_t, kSeparatorsKept> separatorAt;
};

}  // namespace screen
