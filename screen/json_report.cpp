// Writing report rows as JSON members.
#include "screen/json_report.h"

#include <cstdio>

#include "screen/report_columns.h"
#include "screen/report_text.h"

namespace screen {
namespace {

// The UTF-8 of a name as judged, quoted; the text is made in a buffer kept
// from line to line.
void AppendJsonName(std::string_view cp932, std::string& out) {
    thread_local std::string utf8;
    utf8.clear();
    AppendUtf8Of(cp932, utf8);
    AppendJsonString(utf8, out);
}

void AppendValue(std::int64_t value, std::string& out) { AppendNumber(value, out); }
void AppendValue(std::string_view text, std::string& out) { AppendJsonString(text, out); }
void AppendValue(const JudgedNames& names, std::string& out) {
    out += '[';
    AppendJsonName(names.first, out);
    out += ',';
    AppendJsonName(names.second, out);
    out += ']';
}
void AppendValue(Verdict verdict, std::string& out) { AppendJsonString(VerdictText(verdict.similar), out); }

}  // namespace

void AppendJsonString(std::string_view text, std::string& out) {
    out += '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    out += '"';
}

void AppendJsonLine(const ReportRow& row, bool candidateColumn, std::string& out) {
    out += '{';
    LineColumns::ForEach(candidateColumn, [&](auto column) {
        out += '"';
        out += column.kField;
        out += "\":";
        AppendValue(column.Of(row), out);
        out += ',';
    });
    out.back() = '}';
    out += '\n';
}

}  // namespace screen
