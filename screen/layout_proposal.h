// The layout a register export most likely has, read from its first bytes:
// syntax, encoding, header row and columns, with a preview of its records.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "screen/register_layout.h"

namespace screen {

// The first bytes of a register read to propose its layout: enough for many
// lines of any export, little enough to read at once.
inline constexpr std::size_t kProposalBytes = 64 * 1024;

// The records shown before the screen starts.
inline constexpr std::size_t kPreviewRecords = 10;

using PreviewRecord = std::vector<std::string>;  // fields as UTF-8

struct LayoutProposal {
    RegisterLayout layout;
    // The names of the columns from the header row, or nothing without one.
    std::vector<std::string> columnNames;
    // The first records after the header as the screen will read them.
    std::vector<PreviewRecord> preview;
    // What the user should know of the proposal before the screen (UTF-8):
    // an encoding that not every line fits, or none proposed at all; a
    // reading column guessed from the content.
    std::string notice;
};

// What the first bytes of a file (`whole`: the file ends there) say about
// its layout. TSV or CSV by the file name, unless the first line holds only
// one of tab and comma; the encoding as SniffEncoding finds it, with a
// notice when some lines are text in neither or nothing but NUL bytes tell
// (UTF-8 stands then), the reason when no line is text; a header when
// the first line holds no reading, code list or number where the lines
// after it do; the reading column the first whose header names 称呼 or 読み
// and holds readings, else the one of most readings (with a notice that it
// is a guess where the header names it otherwise or another column reads
// as well);
// the groups column the one naming 類似群, else that of most similar-group
// codes; the id 登録番号 where every record has one, else 出願番号, else the
// first column left.
std::variant<LayoutProposal, std::string> ProposeLayout(std::string_view fileName, std::string_view firstBytes,
                                                        bool whole);

// The first records of `firstBytes` as a layout reads them: the fields of
// each line after the header, in the layout's syntax and encoding (bytes
// that are no text shown as U+FFFD), at most `records` of them.
std::vector<PreviewRecord> PreviewRecords(std::string_view firstBytes, bool whole, const RegisterLayout& layout,
                                          std::size_t records = kPreviewRecords);

// The header's names as a layout reads them; nothing without a header row.
std::vector<std::string> HeaderColumnNames(std::string_view firstBytes, bool whole, const RegisterLayout& layout);

}  // namespace screen
