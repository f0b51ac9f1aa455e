// Writing report rows as CSV fields.
#include "screen/csv_report.h"

#include "screen/read/register_record.h"
#include "screen/report_columns.h"
#include "screen/report/report_text.h"

namespace screen {
namespace {

bool NeedsQuotes(std::string_view field) { return field.find_first_of(",\"\r\n") != std::string_view::npos; }

// Spreadsheets on Japanese desktops take the full-width signs for the ASCII
// ones as a formula begins.
constexpr std::string_view kFullWidthSigns[] = {"＝", "＋", "－", "＠"};

bool LooksLikeAFormula(std::string_view field) {
    if (field.empty()) return false;
    if (std::string_view("=+-@\t\r").find(field.front()) != std::string_view::npos) return true;
    for (const std::string_view sign : kFullWidthSigns) {
        if (field.substr(0, sign.size()) == sign) return true;
    }
    return false;
}

void AppendText(std::string_view field, const CsvForm& form, std::string& out) {
    const bool formula = form.excel && LooksLikeAFormula(field);
    if (!formula && !NeedsQuotes(field)) {
        out += field;
        return;
    }
    out += '"';
    if (formula) out += '\'';
    for (const char c : field) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

void AppendValue(std::int64_t value, const CsvForm&, std::string& out) { AppendNumber(value, out); }
void AppendValue(std::string_view text, const CsvForm& form, std::string& out) { AppendText(text, form, out); }
void AppendValue(const JudgedNames& names, const CsvForm& form, std::string& out) {
    std::string pair;
    AppendJudgedPair(names.first, names.second, pair);
    AppendText(pair, form, out);
}
void AppendValue(Verdict verdict, const CsvForm& form, std::string& out) {
    AppendText(VerdictText(verdict.similar), form, out);
}

void AppendValue(JudgedRun run, const CsvForm& form, std::string& out) {
    std::string text;
    AppendUtf8Of(run.cp932, text);
    AppendText(text, form, out);
}

void EndLine(const CsvForm& form, std::string& out) {
    out.pop_back();  // the comma after the last field
    out += form.excel ? "\r\n" : "\n";
}

}  // namespace

void AppendCsvHeader(const CsvForm& form, std::string& out) {
    if (form.excel) out += kByteOrderMark;
    LineColumns::ForEach(form.columns, [&](auto column) {
        AppendText(column.kNames.field, form, out);
        out += ',';
    });
    EndLine(form, out);
}

void AppendCsvLine(const ReportRow& row, const CsvForm& form, std::string& out) {
    LineColumns::ForEach(form.columns, [&](auto column) {
        AppendValue(column.Of(row), form, out);
        out += ',';
    });
    EndLine(form, out);
}

void AppendCsvField(std::string_view field, const CsvForm& form, std::string& out) {
    AppendText(field, form, out);
    out += ',';
}

}  // namespace screen
