// The register's own facts about the marks a screen listed: registration
// number, the mark as written and its similar-group codes, read again from
// the listed lines once the screen is done.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "screen/register_layout.h"
#include "screen/report_row.h"

namespace screen {

class RegisterSource;

// The header names a register export gives the columns (vorud register
// export, and a database's snapshot): a register whose header names the
// registration number carries the facts.
inline constexpr std::string_view kRegistrationHeading = "登録番号";
inline constexpr std::string_view kWrittenMarkHeading = "商標";
inline constexpr std::string_view kGroupsHeading = "類似群コード";

// Where the facts stand in a record, from 0.
struct DetailColumns {
    std::size_t registration = 0;
    std::optional<std::size_t> written;
    std::optional<std::size_t> groups;
};

// The columns of the facts that the header line (UTF-8, without its line
// end) names; nothing when it names no registration number beside the
// screen's id and reading (a register whose ids are the registration
// numbers carries no more than it did).
std::optional<DetailColumns> DetailColumnsOf(std::string_view header, FieldSyntax syntax,
                                             const RecordColumns& columns);

// One line's facts, UTF-8 views into the RegisterDetails they come from.
struct LineDetails {
    std::string_view registration;  // empty while pending
    std::string_view written;
    std::string_view groups;
};

// The facts of the listed lines, by line number, and the date of the data
// they come from (YYYYMMDD; empty when the register does not say). The
// texts of all lines are kept end to end in one string: a screen listing
// every mark has as many entries as marks.
class RegisterDetails {
public:
    // The facts of `line`; nothing for a line they were not read for.
    std::optional<LineDetails> Of(std::uint64_t line) const;
    // Adds the facts of a line after those of every line before it.
    void Add(std::uint64_t line, const LineDetails& details);

    std::string dataDate;

private:
    struct Entry {
        std::uint64_t line = 0;
        std::size_t offset = 0;  // into text_
        std::uint32_t registration = 0;
        std::uint32_t written = 0;
        std::uint32_t groups = 0;
    };
    std::vector<Entry> entries_;  // by line
    std::string text_;
};

// The record a line's facts are checked against: a line whose id or reading
// is not the one the screen kept gives no facts, so that a register changed
// since the screen read it cannot lend a mark another's number.
struct WantedLine {
    std::uint64_t line = 0;
    std::string_view id;
    std::string_view reading;
};

// Reads the facts of `wanted` (in any order) from `source`, read again at
// its offsets; nothing when the source cannot be read again (a pipe, bytes
// in memory) or fails.
std::optional<RegisterDetails> ReadRegisterDetails(RegisterSource& source, const RegisterLayout& layout,
                                                   const RecordColumns& columns, const DetailColumns& details,
                                                   std::vector<WantedLine> wanted);

// Puts the facts of the row's line into `row`, when there are any.
void TakeDetails(const RegisterDetails* details, ReportRow& row);

// A date of the data as the page and the window show it: 2026-12-28.
std::string DataDateText(std::string_view yyyymmdd);

}  // namespace screen
