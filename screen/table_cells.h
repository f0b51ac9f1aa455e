// The report rows as the cells of a table: what the screening window shows,
// column by column, with the number of each numeric cell to sort by.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "screen/report_columns.h"
#include "screen/report_language.h"
#include "screen/report_row.h"

namespace screen {

struct TableCell {
    std::string text;                    // UTF-8, as shown
    std::optional<std::int64_t> number;  // for a numeric column
};

// The table's columns (TableColumns in report_columns.h): rank, candidate,
// id, reading, judged as, N, T, T+N, verdict, readings, part, then the
// register's facts; headed as `shown` heads them (the id is the
// application number beside registration numbers).
std::size_t TableColumnCount();
std::string_view TableHeading(std::size_t column, ReportLanguage language, ShownColumns shown = {});
// The cell of `row` in `column`, which is below TableColumnCount().
TableCell TableCellOf(const ReportRow& row, std::size_t column);

}  // namespace screen
