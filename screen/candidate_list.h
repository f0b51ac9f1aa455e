// A file of candidate names, one a line, read by the rules of a register's
// readings.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "screen/register_layout.h"
#include "screen/register_record.h"

namespace screen {

struct CandidateEntry {
    std::uint64_t line = 0;  // from 1, counting every line
    std::string text;        // as typed (UTF-8 unless the checks refuse it); empty with a problem
    std::optional<SkipReason> problem;
};

// The candidates of a file's bytes in file order: each line that is not
// empty (ending in LF, CR LF or a lone CR), with a UTF-8 byte order mark
// before the first dropped. A line that is no code page 932 text in a code
// page 932 file, holds a NUL or is too long to be a name's line stays in
// the list with its problem, so that it is reported in its place; UTF-8
// that is ill-formed is left for the checks to refuse, as a reading's is.
std::vector<CandidateEntry> ReadCandidates(std::string_view bytes, TextEncoding encoding);

}  // namespace screen
