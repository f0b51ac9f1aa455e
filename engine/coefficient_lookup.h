// Looking up one unit pair's value in its table: the file, the section, the row and the field.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/table_sections.h"

namespace platform {
class TextLines;
}

namespace engine {

inline constexpr const char* kAlphabetTableFile = "kesvoabc.dat";
inline constexpr const char* kKanaTableFile = "kesvoaiu.dat";

// What a pair contributes when no usable row of its section holds the second
// unit: nothing when both units are the same bytes (a sound is never far from
// itself), otherwise the largest distance a value field can hold, so an
// unknown sound is heard as entirely different.
inline constexpr std::int8_t kUnlistedDistance = 99;
std::int8_t UnlistedPairValue(std::string_view first, std::string_view second);

// The table file for a first unit: the alphabet table when it begins with a
// capital, the kana table for everything else.
const char* TableFileFor(std::string_view firstUnit);

// The value of one unit pair in a table already cut into lines. Fails with
// EListError when a line it must read is missing, and with EConvertError when
// the value field is no number.
std::int8_t LookupInTable(const platform::TextLines& table, std::string_view first,
                          std::string_view second, int unitLength);

// The value of one unit pair, read from its table file in the working
// directory anew on every call. Fails with EFOpenError as well.
std::int8_t LookupCoefficient(std::string_view first, std::string_view second, int unitLength);

}  // namespace engine
