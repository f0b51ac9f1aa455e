// UTF-8 cut into pieces from the table of well-formed byte sequences.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// UTF-8 read straight from the table of well-formed byte sequences in the
// Unicode standard, for the fuzzers to hold the real readers against.
namespace fuzzing {

// Length of the well-formed UTF-8 character at the front of `text`, or 0.
std::size_t WellFormedLength(std::string_view text);

// Well-formed UTF-8 characters and, between them, single stray bytes.
std::vector<std::string_view> Utf8Pieces(std::string_view text);

bool IsWellFormedUtf8(std::string_view text);

// The number of characters in well-formed text.
std::size_t CharacterCount(std::string_view wellFormed);

// The code point of one well-formed character.
char32_t CodePointOf(std::string_view character);

}  // namespace fuzzing
