// Writing report rows as TSV fields.
#include "screen/report/tsv_report.h"

#include <cstdint>
#include <cstring>

#include "screen/report_columns.h"
#include "screen/report/report_text.h"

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

// Whether any of eight bytes is below 0x0E (tab, LF and CR are) or is a
// backslash: the test of every field, eight bytes at a time, since nearly
// none holds either.
bool AnyBelow0EOrBackslash(std::uint64_t bytes) {
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kHighs = 0x8080808080808080;
    const std::uint64_t below = (bytes - kOnes * 0x0E) & ~bytes & kHighs;
    const std::uint64_t backslashes = bytes ^ (kOnes * '\\');
    return (below | ((backslashes - kOnes) & ~backslashes & kHighs)) != 0;
}

// Whether the text holds a byte to escape: its bytes eight at a time, the
// last few with the eight before them or, in a short text, after blanks.
bool MayNeedEscape(std::string_view text) {
    std::size_t at = 0;
    for (std::uint64_t bytes; at + sizeof bytes <= text.size(); at += sizeof bytes) {
        std::memcpy(&bytes, text.data() + at, sizeof bytes);
        if (AnyBelow0EOrBackslash(bytes)) return true;
    }
    if (at == text.size()) return false;
    std::uint64_t last;
    if (text.size() >= sizeof last) {
        // The last eight bytes, some of them tested already.
        std::memcpy(&last, text.data() + text.size() - sizeof last, sizeof last);
        return AnyBelow0EOrBackslash(last);
    }
    last = 0x2020202020202020;
    for (std::size_t i = at; i < text.size(); ++i) {
        last = (last << 8) | static_cast<unsigned char>(text[i]);
    }
    return AnyBelow0EOrBackslash(last);
}

// Where the first byte to escape stands from `from` on, or the text's size.
std::size_t FirstEscaped(std::string_view text, std::size_t from) {
    while (from < text.size() && !NeedsEscape(text[from])) ++from;
    return from;
}

// The text with a tab, a line break or a backslash written \t, \n, \r and
// \\, as --explain writes them, so that every line has its columns and a
// reader can tell them back.
void AppendEscaped(std::string_view text, std::string& out) {
    std::size_t start = 0;
    for (std::size_t at = FirstEscaped(text, 0); at < text.size(); at = FirstEscaped(text, start)) {
        out += text.substr(start, at - start);
        out += '\\';
        out += EscapeLetter(text[at]);
        start = at + 1;
    }
    out += text.substr(start);
}

// What write(out) appends, escaped when it has to be. The text is tested
// where it was just written, in the cache, rather than where it is kept:
// the listed readings' texts are read out of register order, each a miss.
template <typename Write>
void AppendField(std::string& out, Write&& write) {
    const std::size_t start = out.size();
    write(out);
    if (!MayNeedEscape(std::string_view(out).substr(start))) return;
    const std::string written = out.substr(start);
    out.resize(start);
    AppendEscaped(written, out);
}

void AppendValue(std::int64_t value, std::string& out) { AppendNumber(value, out); }
void AppendValue(std::string_view text, std::string& out) {
    AppendField(out, [text](std::string& to) { to += text; });
}
void AppendValue(const JudgedNames& names, std::string& out) {
    AppendField(out, [&names](std::string& to) { AppendJudgedPair(names.first, names.second, to); });
}
void AppendValue(Verdict verdict, std::string& out) { out += VerdictText(verdict.similar); }
void AppendValue(JudgedRun run, std::string& out) {
    AppendField(out, [run](std::string& to) { AppendUtf8Of(run.cp932, to); });
}

}  // namespace

void AppendTsvHeader(ShownColumns columns, std::string& out) {
    LineColumns::ForEach(columns, [&](auto column) {
        out += column.kNames.field;
        out += '\t';
    });
    out.back() = '\n';
}

void AppendTsvLine(const ReportRow& row, ShownColumns columns, std::string& out) {
    LineColumns::ForEach(columns, [&](auto column) {
        AppendValue(column.Of(row), out);
        out += '\t';
    });
    out.back() = '\n';
}

}  // namespace screen
