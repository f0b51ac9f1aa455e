// One register record as the screen judges it: its id, its reading and its
// similar-group codes, read from a line in the register's layout.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "screen/register_layout.h"

namespace screen {

// Why a line yields no reading to judge, before any name check.
enum class RecordProblem {
    LineTooLong,    // longer than kLongestRegisterLine bytes
    NotText,        // the id is not UTF-8, or the id or the reading holds a NUL byte
    NotCp932Text,   // a code page 932 register's line holds a byte that begins no character
    BrokenQuotes,   // no CSV record: a quote open at the line's end, or misplaced
    MissingColumn,  // the line has fewer fields than a chosen column needs
    NoReading,      // the reading field is empty
};

// Fields are UTF-8 views into the line or into the reader's scratch buffers.
struct RegisterRecord {
    std::string_view id;      // empty when the layout has none
    std::string_view reading;
    std::string_view groups;  // empty when the layout has none
};

// Buffers one worker reuses for the lines it reads: a converted line and
// unquoted fields. Records stay valid until the next line is read.
struct RecordScratch {
    std::string converted;
    std::string unquoted;
};

class RecordReader {
public:
    RecordReader(FieldSyntax syntax, TextEncoding encoding, RecordColumns columns);

    // Reads a line without its line end.
    std::variant<RegisterRecord, RecordProblem> Read(std::string_view line, RecordScratch& scratch) const;

private:
    FieldSyntax syntax_;
    TextEncoding encoding_;
    RecordColumns columns_;
    std::size_t lastColumn_;
};

// The text without a UTF-8 byte order mark before it.
std::string_view WithoutByteOrderMark(std::string_view text);

}  // namespace screen
