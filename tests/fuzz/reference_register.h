// A plain reference reading of a register file for the register fuzzer.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// A deliberately plain reading of a register file, written straight from its
// format and independent of vorud's code, for the register fuzzer to hold
// the screen against.
namespace fuzzing {

// Register lines longer than this (without their line break) are skipped.
inline constexpr std::size_t kReferenceLongestLine = std::size_t{1} << 20;  // 1 MiB

struct ReferenceRegisterLine {
    std::uint64_t number = 0;  // from 1, empty lines counted too
    std::string_view text;     // without its line break
};

// Every line of a register: CR LF, LF and a lone CR each end a line; the
// last line needs no break; a UTF-8 byte order mark before the first is
// not part of it.
std::vector<ReferenceRegisterLine> ReferenceRegisterLines(std::string_view bytes);

// The two fields a line holds: a reading alone, or ID, tab, reading, and
// after another tab anything.
struct ReferenceFields {
    std::string_view id;
    std::string_view reading;
};
ReferenceFields ReferenceFieldsOf(std::string_view line);

// True when the ID is well-formed UTF-8 and neither field holds a NUL byte:
// a reading that is no UTF-8 is the checks' to refuse.
bool ReferenceFieldsAreText(const ReferenceFields& fields);

// True when `padded` is `mark` with one or two zeros inserted after its
// first byte, and nothing else changed.
bool IsPaddedFrom(std::string_view padded, std::string_view mark);

}  // namespace fuzzing
