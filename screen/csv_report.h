// The ranked readings as an RFC 4180 CSV file, UTF-8, for spreadsheets.
#pragma once

#include <iosfwd>

#include "screen/report_row.h"

namespace screen {

// Writes the header line on construction and a line for each row after:
// [candidate] line id reading judged_as N T T+N verdict readings, the
// candidate column when there are several.
// With `excel`, the file begins with a UTF-8 byte order mark and lines end
// in CR LF, so that a spreadsheet on a Japanese desktop reads the kana as
// UTF-8; text fields that a spreadsheet would take for a formula (beginning
// with = + - @, a tab or a CR) are then written after an apostrophe.
class CsvReportWriter {
public:
    CsvReportWriter(std::ostream& out, bool candidateColumn, bool excel);

    void Write(const ReportRow& row);

private:
    void Text(std::string_view field);
    void Number(long long value);
    void EndLine();

    std::ostream& out_;
    bool candidateColumn_;
    bool excel_;
    bool lineStarted_ = false;
};

}  // namespace screen
