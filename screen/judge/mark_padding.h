// Padding a name with zeros between its units and at its end.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace screen {

// The padding zero that the length message asks users to insert.
inline constexpr char kPaddingZero = '0';

// Every name a careful user makes of `mark` by inserting `zeros` padding
// zeros as sound units of their own: between two units or at the end, never
// before the first unit and never inside a unit (not between ｷ and ﾞ). In
// order of the zeros' places from the front; none when the result would be
// longer than ten bytes.
std::vector<std::string> PaddedMarks(std::string_view mark, int zeros);

}  // namespace screen
