// Writing report rows as JSON members.
#include "screen/json_report.h"

#include <cstdio>

#include "engine/evidence_terms.h"
#include "screen/report_columns.h"
#include "screen/report/report_text.h"
#include "platform/core/thread_scratch.h"

namespace screen {
namespace {

// The UTF-8 of a name as judged, quoted; the text is made in a buffer kept
// from line to line.
void AppendJsonName(std::string_view cp932, std::string& out) {
    static platform::ThreadScratch<std::string> perThread;
    std::string& utf8 = perThread.Get();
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
void AppendValue(JudgedRun run, std::string& out) { AppendJsonName(run.cp932, out); }

constexpr std::string_view kLineSeparator = "\xE2\x80\xA8";  // U+2028; U+2029 ends in A9

bool IsLineOrParagraphSeparator(std::string_view text, std::size_t at) {
    return text.size() - at >= 3 && text.compare(at, 2, kLineSeparator.substr(0, 2)) == 0 &&
           (text[at + 2] == '\xA8' || text[at + 2] == '\xA9');
}

// ,"summary":"…","differing":[{"position":3,"place":"middle","first":"ｼ",
// "second":"ｼﾞ","value":30,"relation":"voicing-only","relation_ja":"清濁の差"},…]
void AppendEvidence(const ReportEvidence& evidence, std::string& out) {
    out += ",\"summary\":";
    AppendJsonString(evidence.summary, out);
    out += ",\"differing\":[";
    const auto units = static_cast<int>(evidence.units.size());
    bool first = true;
    for (int i = 0; i < units; ++i) {
        const ReportUnitPair& unit = evidence.units[static_cast<std::size_t>(i)];
        if (!unit.differs) continue;
        if (!first) out += ',';
        first = false;
        out += "{\"position\":";
        AppendNumber(i + 1, out);
        out += ",\"place\":";
        AppendJsonString(engine::PlaceKey(engine::PlaceOfUnit(i + 1, units)), out);
        out += ",\"first\":";
        AppendJsonString(unit.first, out);
        out += ",\"second\":";
        AppendJsonString(unit.second, out);
        out += ",\"value\":";
        if (unit.value) AppendNumber(*unit.value, out);
        else out += "null";
        out += ",\"relation\":";
        AppendJsonString(engine::RelationKey(unit.relation.kind), out);
        out += ",\"relation_ja\":";
        // A worker's, kept from row to row; never a thread_local, whose
        // destructor's registration aborts when memory is short.
        static platform::ThreadScratch<std::string> names;
        std::string& name = names.Get();
        name.clear();
        AppendUtf8Of(engine::RelationName(unit.relation), name);
        AppendJsonString(name, out);
        out += '}';
    }
    out += ']';
}

}  // namespace

void AppendJsonString(std::string_view text, std::string& out) {
    out += '"';
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else if (byte == 0xE2 && IsLineOrParagraphSeparator(text, i)) {
            // Valid JSON raw, but a line break to readers that split lines.
            out += text[i + 2] == kLineSeparator[2] ? "\\u2028" : "\\u2029";
            i += 2;
        } else {
            out += c;
        }
    }
    out += '"';
}

void AppendJsonLine(const ReportRow& row, ShownColumns columns, std::string& out) {
    out += '{';
    LineColumns::ForEach(columns, [&](auto column) {
        out += '"';
        out += column.kNames.field;
        out += "\":";
        AppendValue(column.Of(row), out);
        out += ',';
    });
    out.pop_back();
    if (!row.evidence.summary.empty()) AppendEvidence(row.evidence, out);
    out += "}\n";
}

}  // namespace screen
