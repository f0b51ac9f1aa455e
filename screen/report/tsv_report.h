// The report rows as TSV lines, UTF-8, under a header line naming the columns.
#pragma once

#include <string>

#include "screen/report_columns.h"
#include "screen/report_row.h"

namespace screen {

// [candidate] line id reading judged_as N T T+N verdict readings, the
// candidate column when there are several candidates. A tab, a line break
// or a backslash in a text field is written \t, \n, \r or \\.
void AppendTsvHeader(ShownColumns columns, std::string& out);
void AppendTsvLine(const ReportRow& row, ShownColumns columns, std::string& out);

}  // namespace screen
