// Writing the HTML report: the page, its facts and the ranked tables.
#include "screen/html_report.h"

#include <ostream>

#include "platform/text/next_code_point.h"
#include "screen/report_columns.h"
#include "screen/report_text.h"

namespace screen {
namespace {

// Print first: A4 with room for a binding margin, the table's head repeated
// on every page, no row cut in two. Marked units are bold and underlined as
// well as tinted, so that they show on a black-and-white printer.
constexpr std::string_view kStyle = R"(
@page { size: A4; margin: 15mm 12mm; }
body { font-family: "IPAPGothic", "IPAGothic", "Noto Sans CJK JP", sans-serif; font-size: 10pt;
       color: #000; margin: 0 auto; max-width: 186mm; }
h1 { font-size: 15pt; margin: 0 0 4mm; }
h2 { font-size: 12pt; margin: 6mm 0 2mm; break-after: avoid; }
table { border-collapse: collapse; width: 100%; }
th, td { border: 0.3mm solid #888; padding: 0.6mm 1.2mm; text-align: left; vertical-align: top; }
thead { display: table-header-group; }
tr { break-inside: avoid; }
th { background: #eee; }
td.n { text-align: right; font-variant-numeric: tabular-nums; }
table.facts { width: auto; margin-bottom: 3mm; }
table.facts th { font-weight: normal; }
tr.similar td.verdict { font-weight: bold; color: #b00; }
mark { background: #ffd54f; font-weight: bold; text-decoration: underline;
       -webkit-print-color-adjust: exact; print-color-adjust: exact; }
.name { white-space: nowrap; font-size: 11pt; }
.refusal { color: #b00; }
)";

void AppendReplacement(std::string& out) { out += "\xEF\xBF\xBD"; }

void FactRow(std::ostream& out, std::string_view name, std::string_view value) {
    out << "<tr><th>" << HtmlEscaped(name) << "</th><td>" << HtmlEscaped(value) << "</td></tr>\n";
}

void CountsTable(std::ostream& out, const ReportCounts& counts) {
    if (counts.empty()) return;
    out << "<table class=\"facts counts\">\n";
    for (const auto& [name, count] : counts) FactRow(out, name, std::to_string(count));
    out << "</table>\n";
}

// One name as judged, its units side by side with the differing ones marked
// (the name as a whole when the row has no units).
void JudgedName(std::ostream& out, const JudgedNames& names, bool first) {
    out << "<span class=\"name\">";
    if (names.units.empty()) {
        std::string utf8;
        AppendUtf8Of(first ? names.first : names.second, utf8);
        out << HtmlEscaped(utf8);
    }
    for (const ReportUnitPair& unit : names.units) {
        const std::string text = HtmlEscaped(first ? unit.first : unit.second);
        if (unit.differs) out << "<mark>" << text << "</mark>";
        else out << text;
    }
    out << "</span>";
}

void Cell(std::int64_t value, std::ostream& out) { out << "<td class=\"n\">" << value << "</td>"; }
void Cell(std::string_view text, std::ostream& out) { out << "<td>" << HtmlEscaped(text) << "</td>"; }
void Cell(Verdict verdict, std::ostream& out) {
    out << "<td class=\"verdict\">" << HtmlEscaped(VerdictText(verdict.similar)) << "</td>";
}
void Cell(const JudgedNames& names, std::ostream& out) {
    out << "<td class=\"judged\">";
    JudgedName(out, names, true);
    out << "<br>";
    JudgedName(out, names, false);
    out << "</td>";
}

// The differing pairs with their values, as --explain gives them.
void Cell(const DifferingUnits& differing, std::ostream& out) {
    const std::vector<ReportUnitPair>& units = differing.units;
    out << "<td class=\"differences\">";
    bool any = false;
    for (const ReportUnitPair& unit : units) {
        if (!unit.differs) continue;
        out << (any ? "<br>" : "") << '[' << HtmlEscaped(unit.first) << "] [" << HtmlEscaped(unit.second) << ']';
        if (unit.value) out << ' ' << *unit.value;
        any = true;
    }
    if (!units.empty() && !units.front().value && any) out << "<br>swap rule";
    out << "</td>";
}

}  // namespace

std::string HtmlEscaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    const auto length = static_cast<int32_t>(text.size());
    for (int32_t i = 0; i < length;) {
        const int32_t start = i;
        const UChar32 c = platform::NextCodePoint(text.data(), i, length);
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default:
                // Ill-formed bytes and the controls HTML forbids show as U+FFFD.
                if (c < 0 || c == 0 || (c < 0x20 && c != '\t' && c != '\n')) AppendReplacement(out);
                else out.append(text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(i - start)));
        }
    }
    return out;
}

HtmlReportWriter::HtmlReportWriter(std::ostream& out, const ReportFacts& facts) : out_(out) {
    std::string candidates;
    for (const std::string& candidate : facts.candidates) candidates += (candidates.empty() ? "" : ", ") + candidate;
    out_ << "<!DOCTYPE html>\n<html lang=\"ja\">\n<head>\n<meta charset=\"utf-8\">\n<title>"
         << HtmlEscaped("Screening report: " + candidates) << "</title>\n<style>" << kStyle
         << "</style>\n</head>\n<body>\n<h1>Screening report</h1>\n<table class=\"facts\">\n";
    FactRow(out_, facts.candidates.size() == 1 ? "Candidate" : "Candidates", candidates);
    std::string registerText = facts.registerName;
    if (facts.registerBytes) registerText += " (" + std::to_string(*facts.registerBytes) + " bytes)";
    FactRow(out_, "Register", registerText);
    FactRow(out_, "Date", facts.date);
    std::string options;
    for (const auto& [name, value] : facts.options) {
        options += (options.empty() ? "" : " ") + name + (value.empty() ? "" : " " + value);
    }
    FactRow(out_, "Options", options.empty() ? "none" : options);
    out_ << "</table>\n";
    CountsTable(out_, facts.counts);
}

void HtmlReportWriter::BeginCandidate(std::string_view candidate, const ReportCounts& counts,
                                      std::optional<std::string_view> refusal) {
    EndCandidate();
    inSection_ = true;
    refused_ = refusal.has_value();
    rows_ = 0;
    out_ << "<section class=\"candidate\">\n<h2>" << HtmlEscaped(candidate) << "</h2>\n";
    if (refusal) {
        out_ << "<p class=\"refusal\">Refused: " << HtmlEscaped(*refusal) << "</p>\n";
        return;
    }
    CountsTable(out_, counts);
}

void HtmlReportWriter::Write(const ReportRow& row) {
    if (rows_++ == 0) {
        out_ << "<table class=\"ranked\">\n<thead><tr>";
        PageColumns::ForEach(false, [&](auto column) { out_ << "<th>" << HtmlEscaped(column.kHeading) << "</th>"; });
        out_ << "</tr></thead>\n<tbody>\n";
    }
    out_ << "<tr class=\"" << (row.Similar() ? "similar" : "dissimilar") << "\">";
    PageColumns::ForEach(false, [&](auto column) { Cell(column.Of(row), out_); });
    out_ << "</tr>\n";
}

void HtmlReportWriter::EndCandidate() {
    if (!inSection_) return;
    if (rows_ > 0) out_ << "</tbody>\n</table>\n";
    else if (!refused_) out_ << "<p class=\"none\">No mark listed.</p>\n";
    out_ << "</section>\n";
    inSection_ = false;
}

void HtmlReportWriter::Finish() {
    EndCandidate();
    out_ << "</body>\n</html>\n";
}

}  // namespace screen
