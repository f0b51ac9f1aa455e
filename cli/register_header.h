// The header row of a register export, read before the screen starts so that
// its columns can be chosen by name.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "cli/register_input.h"
#include "screen/register_layout.h"

namespace cli {

// Header rows longer than this are refused: no export names its columns at
// such length, and the row must fit before the first block.
inline constexpr std::size_t kLongestHeader = 64 * 1024;

// Reads from `input` up to and including the first line's break (a little
// past it, perhaps) into `peeked`, which the screen is then fed first.
// Gives false with `error` when the register cannot be read.
bool PeekFirstLine(RegisterInput& input, std::string& peeked, std::string& error);

// Why a header row cannot be read.
enum class HeaderProblem { TooLong, NotCp932Text };

// What the user reads of a header problem.
std::string HeaderProblemText(HeaderProblem problem);

// The header's text as UTF-8, without a byte order mark or its line end; or
// why it cannot be read: too long, or not code page 932 text where the
// layout says it is.
std::variant<std::string, HeaderProblem> HeaderText(std::string_view peeked, screen::TextEncoding encoding);

}  // namespace cli
