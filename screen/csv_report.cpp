// Writing report rows as CSV fields.
#include "screen/csv_report.h"

#include <ostream>
#include <string>

#include "screen/register_record.h"

namespace screen {
namespace {

bool NeedsQuotes(std::string_view field) { return field.find_first_of(",\"\r\n") != std::string_view::npos; }

bool LooksLikeAFormula(std::string_view field) {
    return !field.empty() && std::string_view("=+-@\t\r").find(field.front()) != std::string_view::npos;
}

}  // namespace

CsvReportWriter::CsvReportWriter(std::ostream& out, bool candidateColumn, bool excel)
    : out_(out), candidateColumn_(candidateColumn), excel_(excel) {
    if (excel_) out_ << kByteOrderMark;
    if (candidateColumn_) Text("candidate");
    for (const char* name : {"line", "id", "reading", "judged_as", "N", "T", "T+N", "verdict", "readings"}) Text(name);
    EndLine();
}

void CsvReportWriter::Write(const ReportRow& row) {
    if (candidateColumn_) Text(row.candidate);
    Number(static_cast<long long>(row.line));
    Text(row.id);
    Text(row.reading);
    Text(row.judgedFirst + " / " + row.judgedSecond);
    Number(row.valueN);
    Number(row.valueT);
    Number(row.TPlusN());
    Text(VerdictText(row.similar));
    Number(row.readings);
    EndLine();
}

void CsvReportWriter::Text(std::string_view field) {
    if (lineStarted_) out_ << ',';
    lineStarted_ = true;
    const bool formula = excel_ && LooksLikeAFormula(field);
    if (!formula && !NeedsQuotes(field)) {
        out_ << field;
        return;
    }
    out_ << '"';
    if (formula) out_ << '\'';
    for (const char c : field) {
        if (c == '"') out_ << '"';
        out_ << c;
    }
    out_ << '"';
}

void CsvReportWriter::Number(long long value) {
    if (lineStarted_) out_ << ',';
    lineStarted_ = true;
    out_ << value;
}

void CsvReportWriter::EndLine() {
    out_ << (excel_ ? "\r\n" : "\n");
    lineStarted_ = false;
}

}  // namespace screen
