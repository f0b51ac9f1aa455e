// Writing report rows as TSV fields.
#include "screen/tsv_report.h"

#include "screen/report_columns.h"
#include "screen/report_text.h"

namespace screen {
namespace {

void AppendValue(std::int64_t value, std::string& out) { AppendNumber(value, out); }
void AppendValue(std::string_view text, std::string& out) { out += text; }
void AppendValue(const JudgedNames& names, std::string& out) { AppendJudgedPair(names.first, names.second, out); }
void AppendValue(Verdict verdict, std::string& out) { out += VerdictText(verdict.similar); }

}  // namespace

void AppendTsvHeader(bool candidateColumn, std::string& out) {
    LineColumns::ForEach(candidateColumn, [&](auto column) {
        out += column.kField;
        out += '\t';
    });
    out.back() = '\n';
}

void AppendTsvLine(const ReportRow& row, bool candidateColumn, std::string& out) {
    LineColumns::ForEach(candidateColumn, [&](auto column) {
        AppendValue(column.Of(row), out);
        out += '\t';
    });
    out.back() = '\n';
}

}  // namespace screen
