// How a register export is laid out: its syntax, encoding, header row and
// which columns hold the id, the reading and the similar-group codes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace screen {

enum class FieldSyntax {
    Tsv,  // fields between tabs, taken as they stand
    Csv,  // RFC 4180: fields between commas, quoted ones with "" for a quote
};

enum class TextEncoding { Utf8, Cp932 };

// A column as the user names it: by the header's name for it, or by its
// position from 1.
struct ColumnChoice {
    std::string name;          // empty when chosen by position
    std::size_t position = 0;  // from 1; 0 when chosen by name
};

// A column option's text: all digits is a position (from 1), anything else
// a header name. Nothing for an empty text or position 0.
std::optional<ColumnChoice> ParseColumnChoice(std::string_view text);

struct RegisterLayout {
    FieldSyntax syntax = FieldSyntax::Tsv;
    TextEncoding encoding = TextEncoding::Utf8;
    bool header = false;  // the first line names the columns
    std::optional<ColumnChoice> id;
    std::optional<ColumnChoice> reading;
    std::optional<ColumnChoice> groups;
};

// CSV for a file name ending in .csv (in any case), TSV otherwise.
FieldSyntax SyntaxForFileName(std::string_view fileName);

// Where a layout goes wrong before any line is read: a column chosen by name
// without a header row. Gives the reason, or nothing.
std::optional<std::string> LayoutProblem(const RegisterLayout& layout);

// The columns of a record, counted from 0.
struct RecordColumns {
    std::optional<std::size_t> id = 0;
    std::size_t reading = 1;
    std::optional<std::size_t> groups;
    // A line of one field is a reading alone; so it is when no column is
    // chosen, as registers of one reading a line have it.
    bool readingAlone = true;
};

// The columns the layout chooses, the header line (UTF-8, without its line
// end) naming them where the layout has a header. Gives the reason when the
// header lacks a name, names a chosen one twice or is no record.
std::variant<RecordColumns, std::string> ResolveColumns(const RegisterLayout& layout,
                                                        std::string_view header);

}  // namespace screen
