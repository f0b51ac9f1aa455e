// Writing report rows as TSV fields.
#include "screen/tsv_report.h"

#include "screen/report_columns.h"
#include "screen/report_text.h"

namespace screen {
namespace {

bool NeedsEscape(char c) { return c == '\t' || c == '\n' || c == '\r' || c == '\\'; }

char EscapeLetter(char c) {
    switch (c) {
        case '\t': return 't';
        case '\n': return 'n';
        case '\r': return 'r';
        default: return c;
    }
}

// Where the first byte to escape stands from `from` on, or the text's size.
std::size_t FirstEscaped(std::string_view text, std::size_t from) {
    while (from < text.size() && !NeedsEscape(text[from])) ++from;
    return from;
}

// A text field as it stands, but for a tab, a line break or a backslash in
// it: those are written \t, \n, \r and \\, as --explain writes them, so
// that every line has its columns and a reader can tell them back.
void AppendField(std::string_view text, std::string& out) {
    std::size_t start = 0;
    for (std::size_t at = FirstEscaped(text, 0); at < text.size(); at = FirstEscaped(text, start)) {
        out += text.substr(start, at - start);
        out += '\\';
        out += EscapeLetter(text[at]);
        start = at + 1;
    }
    out += text.substr(start);
}

bool Plain(std::string_view text) { return FirstEscaped(text, 0) == text.size(); }

void AppendValue(std::int64_t value, std::string& out) { AppendNumber(value, out); }
void AppendValue(std::string_view text, std::string& out) { AppendField(text, out); }
void AppendValue(const JudgedNames& names, std::string& out) {
    // A name as judged holds such a byte only when its reading did, or as
    // the second byte of a double-byte character.
    if (Plain(names.first) && Plain(names.second)) {
        AppendJudgedPair(names.first, names.second, out);
        return;
    }
    std::string pair;
    AppendJudgedPair(names.first, names.second, pair);
    AppendField(pair, out);
}
void AppendValue(Verdict verdict, std::string& out) { out += VerdictText(verdict.similar); }

}  // namespace

void AppendTsvHeader(bool candidateColumn, std::string& out) {
    LineColumns::ForEach(candidateColumn, [&](auto column) {
        out += column.kNames.field;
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
