// The header row of a register export, read before the screen starts so that
// its columns can be chosen by name.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "screen/register_layout.h"

namespace screen {

class RegisterSource;

// Header rows longer than this are refused: no export names its columns at
// such length.
inline constexpr std::size_t kLongestHeader = 64 * 1024;

// Why a header row cannot be read.
enum class HeaderProblem { TooLong, NotCp932Text };

// What the user reads of a header problem.
std::string HeaderProblemText(HeaderProblem problem);

// The header's text as UTF-8, without a byte order mark or its line end; or
// why it cannot be read: too long, or not code page 932 text where the
// layout says it is. `peeked` is the register's first line, with its break.
std::variant<std::string, HeaderProblem> HeaderText(std::string_view peeked, TextEncoding encoding);

// Why the columns could not be chosen: the register cannot be read, or its
// header row names no columns that the layout can use.
struct ColumnFailure {
    bool unreadable = false;
    std::string message;
};

// Reads the header row, where the layout has one (peeking, so that the
// screen still reads it as the first line), and chooses the columns.
std::variant<RecordColumns, ColumnFailure> ChooseColumns(const RegisterLayout& layout, RegisterSource& source);

}  // namespace screen
