// Plain reference readings of table files for the fuzzers to compare against.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Deliberately plain readings of a table file, written straight from the file
// format and independent of the engine's code, for the fuzzers to hold the
// real reader against.
namespace fuzzing {

// The lines of a table file, read one byte at a time: CR LF, a lone LF and a
// lone CR each end a line, the last line needs no break, a NUL ends the text.
std::vector<std::string> ReferenceLines(std::string_view bytes);

// The integer a value field spells: leading spaces, then a sign or none and
// decimal digits, or "$" and hexadecimal digits, to the end; the value must
// fit 32 bits (hexadecimal as a bit pattern).
std::optional<std::int32_t> ReferenceInteger(std::string_view field);

// What looking up one unit pair in a table must give.
struct ReferenceLookup {
    enum class Kind { Value, Unlisted, MissingLine, NoNumber };
    Kind kind;
    std::int32_t value = 0;  // for Value
    std::string field;       // the field as read, for NoNumber
};

// The lookup of `second` under `first` in the section for `unitLength` of a
// table cut into `lines` by ReferenceLines.
ReferenceLookup ReferenceLookUp(const std::vector<std::string>& lines, std::string_view first,
                                std::string_view second, int unitLength);

}  // namespace fuzzing
