// Writing the HTML report: the page, its facts and the ranked tables.
#include "screen/html_report.h"

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <unordered_map>

#include "engine/evidence_terms.h"
#include "platform/text/cp932_text.h"
#include "platform/text/next_code_point.h"
#include "screen/register_details.h"
#include "screen/report_columns.h"
#include "screen/report_conditions.h"
#include "screen/report/report_text.h"
#include "screen/skip_reason.h"
#include "engine/verdict.h"
#include "platform/core/thread_scratch.h"

namespace screen {
namespace {

// The rest of the screen's page: the verdicts, the marked units, the chart.
// Marked units are bold and underlined as well as tinted, so that they show
// on a black-and-white printer.
constexpr std::string_view kStyle = R"(tr.similar td.verdict { font-weight: bold; color: #b00; }
mark { background: #ffd54f; font-weight: bold; text-decoration: underline;
       -webkit-print-color-adjust: exact; print-color-adjust: exact; }
.name { white-space: nowrap; font-size: 11pt; }
.refusal { color: #b00; }
.stopped { color: #b00; font-weight: bold; font-size: 12pt; border: 0.5mm solid #b00; padding: 1mm 2mm; }
table.skipped { font-size: 9pt; }
svg.bands { display: block; margin: 1mm 0 3mm; }
svg.bands text { font-size: 13px; }
.summary { font-weight: bold; }
.relation { font-size: 8pt; border: 0.2mm solid #888; padding: 0 0.6mm; white-space: nowrap; }
.control { font-family: monospace; font-size: 8pt; color: #b00; border: 0.2mm solid #b00; }
)";

// Bytes that are no UTF-8 (in a file name) show as U+FFFD.
void AppendReplacement(std::string& out) { out += "\xEF\xBF\xBD"; }

// The characters a page would hide or act on: the controls, and those that
// reorder the text around them or break its lines. An id holding one must
// show it, so that the page says what the register holds and nothing in it
// reorders what follows.
bool ShownByCode(UChar32 c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

void AppendCode(UChar32 c, std::string& out) {
    char code[48];
    std::snprintf(code, sizeof code, "<span class=\"control\">&lt;U+%04X&gt;</span>", static_cast<unsigned>(c));
    out += code;
}

void FactRow(std::ostream& out, std::string_view name, std::string_view value) {
    out << "<tr><th>" << HtmlEscaped(name) << "</th><td>" << HtmlEscaped(value) << "</td></tr>\n";
}

// When the screen ran, with its time zone: 2026-12-18 19:45 UTC, or in
// Japanese 2026年12月18日 19:45 UTC.
std::string DateText(const std::tm& date, ReportLanguage language) {
    char text[64] = "";
    if (language == ReportLanguage::English) {
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M %Z", &date);
    } else {
        std::snprintf(text, sizeof text, "%d年%d月%d日 %02d:%02d %s", date.tm_year + 1900, date.tm_mon + 1,
                      date.tm_mday, date.tm_hour, date.tm_min, date.tm_zone ? date.tm_zone : "");
    }
    return text;
}

void CountsTable(std::ostream& out, const ReportCounts& counts) {
    if (counts.empty()) return;
    out << "<table class=\"facts counts\">\n";
    for (const auto& [name, count] : counts) FactRow(out, name, std::to_string(count));
    out << "</table>\n";
}

// The criteria's terms are few: each is converted once, not on every row.
const std::string& TermUtf8(const std::string& cp932) {
    static platform::ThreadScratch<std::unordered_map<std::string, std::string>> perThread;
    std::unordered_map<std::string, std::string>& converted = perThread.Get();
    const auto [term, added] = converted.try_emplace(cp932);
    if (added) term->second = platform::Cp932ToUtf8(cp932);
    return term->second;
}

// How a differing pair's sounds stand to each other: in the criteria's
// Japanese terms, or by the English keys scripts read from --explain.
std::string RelationText(const engine::SoundRelation& relation, ReportLanguage language) {
    if (language == ReportLanguage::English) {
        std::string text(engine::RelationKey(relation.kind));
        const std::vector<std::string_view> tags = engine::RelationTags(relation);
        for (std::size_t t = 0; t < tags.size(); ++t) (text += t == 0 ? " (" : ", ") += tags[t];
        return tags.empty() ? text : text + ')';
    }
    std::string text = TermUtf8(engine::RelationName(relation));
    const std::string details = engine::RelationDetails(relation);
    return details.empty() ? text : text + '(' + TermUtf8(details) + ')';
}

// One name as judged, its units side by side with the differing ones marked
// and titled with their relation (the name as a whole when the row has no units).
void JudgedName(std::ostream& out, const JudgedNames& names, bool first, ReportLanguage language) {
    out << "<span class=\"name\">";
    if (names.units.empty()) {
        std::string utf8;
        AppendUtf8Of(first ? names.first : names.second, utf8);
        out << HtmlEscaped(utf8);
    }
    for (const ReportUnitPair& unit : names.units) {
        const std::string text = HtmlEscaped(first ? unit.first : unit.second);
        if (unit.differs) {
            out << "<mark title=\"" << HtmlEscaped(RelationText(unit.relation, language)) << "\">" << text << "</mark>";
        }
        else out << text;
    }
    out << "</span>";
}

void Cell(std::int64_t value, ReportLanguage, std::ostream& out) { out << "<td class=\"n\">" << value << "</td>"; }
void Cell(std::string_view text, ReportLanguage, std::ostream& out) { out << "<td>" << HtmlEscaped(text) << "</td>"; }
void Cell(DataDate date, ReportLanguage, std::ostream& out) {
    out << "<td>" << HtmlEscaped(DataDateText(date.yyyymmdd)) << "</td>";
}
void Cell(Verdict verdict, ReportLanguage, std::ostream& out) {
    out << "<td class=\"verdict\">" << HtmlEscaped(VerdictText(verdict.similar)) << "</td>";
}
// A part finding's mark above the run it judged; nothing for a whole one.
void Cell(PartFindingMark mark, ReportLanguage language, std::ostream& out) {
    out << "<td class=\"part\">";
    if (mark.part.match != PartMatch::Whole) {
        out << HtmlEscaped(PartMark(mark.part, language == ReportLanguage::Japanese)) << "<br>"
            << HtmlEscaped(platform::Cp932ToUtf8(std::string(mark.part.run)));
    }
    out << "</td>";
}
void Cell(const JudgedNames& names, ReportLanguage language, std::ostream& out) {
    out << "<td class=\"judged\">";
    JudgedName(out, names, true, language);
    out << "<br>";
    JudgedName(out, names, false, language);
    out << "</td>";
}

// The evidence in one line, then the differing pairs with their values and
// relations, as --explain gives them. The summary has Japanese words only.
void Cell(const DifferingUnits& differing, ReportLanguage language, std::ostream& out) {
    const std::vector<ReportUnitPair>& units = differing.evidence.units;
    out << "<td class=\"differences\">";
    const bool summary = !differing.evidence.summary.empty();
    if (summary) out << "<span class=\"summary\" lang=\"ja\">" << HtmlEscaped(differing.evidence.summary) << "</span>";
    bool any = false;
    for (const ReportUnitPair& unit : units) {
        if (!unit.differs) continue;
        out << (any || summary ? "<br>" : "") << '[' << HtmlEscaped(unit.first) << "] [" << HtmlEscaped(unit.second) << ']';
        if (unit.value) out << ' ' << *unit.value;
        out << " <span class=\"relation\">" << HtmlEscaped(RelationText(unit.relation, language)) << "</span>";
        any = true;
    }
    if (!units.empty() && !units.front().value && any) out << "<br>" << Word(ReportWord::SwapRule, language);
    out << "</td>";
}

// The bars of the bands side by side, each slot this wide, the tallest this
// high over the baseline; the threshold drawn where its band begins.
constexpr int kSlot = 70;
constexpr int kLeft = 40;
constexpr int kBaseline = 124;
constexpr int kTallest = 84;

void BandChart(std::ostream& out, const TPlusNBandCounts& counts, std::string_view caption,
               std::string_view threshold) {
    const std::uint64_t most = std::max<std::uint64_t>(1, *std::max_element(counts.begin(), counts.end()));
    out << "<svg class=\"bands\" viewBox=\"0 0 480 150\" width=\"120mm\" height=\"37.5mm\" role=\"img\">"
        << "<text x=\"0\" y=\"14\">" << HtmlEscaped(caption) << "</text>";
    for (std::size_t band = 0; band < kTPlusNBands; ++band) {
        const int x = kLeft + static_cast<int>(band) * kSlot;
        const auto height = static_cast<int>((counts[band] * kTallest + most - 1) / most);
        const bool similar = band < TPlusNBand(engine::kSimilarityThreshold);
        out << "<rect x=\"" << x + 10 << "\" y=\"" << kBaseline - height << "\" width=\"" << kSlot - 20
            << "\" height=\"" << height << "\" fill=\"" << (similar ? "#b00" : "#246") << "\"></rect>"
            << "<text x=\"" << x + kSlot / 2 << "\" y=\"" << kBaseline - height - 3
            << "\" text-anchor=\"middle\">" << counts[band] << "</text>"
            << "<text x=\"" << x + kSlot / 2 << "\" y=\"" << kBaseline + 14 << "\" text-anchor=\"middle\">"
            << HtmlEscaped(TPlusNBandLabel(band)) << "</text>";
    }
    const int line = kLeft + static_cast<int>(TPlusNBand(engine::kSimilarityThreshold)) * kSlot;
    out << "<line x1=\"" << kLeft << "\" y1=\"" << kBaseline << "\" x2=\"" << kLeft + kSlot * int(kTPlusNBands)
        << "\" y2=\"" << kBaseline << "\" stroke=\"#000\"></line>"
        << "<line class=\"threshold\" x1=\"" << line << "\" y1=\"24\" x2=\"" << line << "\" y2=\"" << kBaseline
        << "\" stroke=\"#000\" stroke-dasharray=\"4 3\"></line>"
        << "<text x=\"" << line + 4 << "\" y=\"34\">" << HtmlEscaped(threshold) << "</text></svg>\n";
}

}  // namespace

// Print first: A4 with room for a binding margin, the table's head repeated
// on every page, no row cut in two.
const std::string_view kPrintStyle = R"(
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
)";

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
                if (c < 0) AppendReplacement(out);
                else if (ShownByCode(c)) AppendCode(c, out);
                else out.append(text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(i - start)));
        }
    }
    return out;
}

HtmlReportWriter::HtmlReportWriter(std::ostream& out, const ReportFacts& facts, ReportLanguage language)
    : out_(out), language_(language), shown_(false, false, facts.registerDetails) {
    std::string candidates;
    for (const std::string& candidate : facts.candidates) {
        if (!candidates.empty()) candidates += Words(ReportWord::ListSeparator);
        candidates += candidate;
    }
    const std::string_view title = Words(ReportWord::Title);
    out_ << "<!DOCTYPE html>\n<html lang=\"ja\">\n<head>\n<meta charset=\"utf-8\">\n<title>"
         << HtmlEscaped(std::string(title) + std::string(Words(ReportWord::TitleSeparator)) + candidates)
         << "</title>\n<style>" << kPrintStyle << kStyle << "</style>\n</head>\n<body>\n<h1>" << HtmlEscaped(title)
         << "</h1>\n";
    if (facts.stoppedAfter) {
        out_ << "<p class=\"stopped\">" << HtmlEscaped(Words(ReportWord::StoppedBefore)) << *facts.stoppedAfter
             << HtmlEscaped(Words(ReportWord::StoppedAfter)) << "</p>\n";
    }
    out_ << "<table class=\"facts\">\n";
    FactRow(out_, Words(facts.candidates.size() == 1 ? ReportWord::Candidate : ReportWord::Candidates), candidates);
    std::string registerText(facts.registerName ? std::string_view(*facts.registerName)
                                                : Words(ReportWord::StandardInput));
    if (facts.registerBytes) {
        registerText += Words(ReportWord::BytesBefore);
        registerText += std::to_string(*facts.registerBytes);
        registerText += Words(ReportWord::BytesAfter);
    }
    FactRow(out_, Words(ReportWord::Register), registerText);
    FactRow(out_, Words(ReportWord::Date), DateText(facts.date, language_));
    const std::string conditions = ConditionsText(facts.options, language_);
    FactRow(out_, Words(ReportWord::Options), conditions.empty() ? Words(ReportWord::NoOptions) : conditions);
    out_ << "</table>\n";
    CountsTable(out_, facts.counts);
}

void HtmlReportWriter::BeginCandidate(std::string_view candidate, const ReportCounts& counts,
                                      std::optional<std::string_view> refusal) {
    EndCandidate();
    inSection_ = true;
    refused_ = refusal.has_value();
    rows_ = 0;
    skips_ = {};
    out_ << "<section class=\"candidate\">\n<h2>" << HtmlEscaped(candidate) << "</h2>\n";
    if (refusal) {
        out_ << "<p class=\"refusal\">" << HtmlEscaped(Words(ReportWord::Refused)) << HtmlEscaped(*refusal) << "</p>\n";
        return;
    }
    CountsTable(out_, counts);
}

void HtmlReportWriter::Chart(const TPlusNBandCounts& counts) {
    BandChart(out_, counts, Words(ReportWord::BandChart), Words(ReportWord::Threshold));
}

void HtmlReportWriter::Write(const ReportRow& row) {
    if (rows_++ == 0) {
        out_ << "<table class=\"ranked\">\n<thead><tr>";
        PageColumns::ForEach(shown_, [&](auto column) {
            out_ << "<th>" << HtmlEscaped(NamesOf<decltype(column)>(shown_).Heading(language_)) << "</th>";
        });
        out_ << "</tr></thead>\n<tbody>\n";
    }
    out_ << "<tr class=\"" << (row.Similar() ? "similar" : "dissimilar") << "\">";
    PageColumns::ForEach(shown_, [&](auto column) { Cell(column.Of(row), language_, out_); });
    out_ << "</tr>\n";
}

void HtmlReportWriter::EndCandidate() {
    if (!inSection_) return;
    if (rows_ > 0) {
        out_ << "</tbody>\n</table>\n";
    } else if (!refused_) {
        out_ << "<p class=\"none\">" << HtmlEscaped(Words(ReportWord::NoMarkListed));
        if (skips_.total > 0) {
            out_ << HtmlEscaped(Words(ReportWord::NotJudgedBefore)) << skips_.total
                 << HtmlEscaped(Words(ReportWord::NotJudgedAfter));
        }
        out_ << "</p>\n";
    }
    if (skips_.listed && !skips_.listed->empty()) SkippedTable(*skips_.listed);
    out_ << "</section>\n";
    inSection_ = false;
}

void HtmlReportWriter::SkippedTable(const std::vector<SkippedLine>& lines) {
    out_ << "<h3>" << HtmlEscaped(Words(ReportWord::SkippedLines)) << "</h3>\n<table class=\"skipped\">\n<thead><tr>";
    for (const ReportWord heading : {ReportWord::Line, ReportWord::Id, ReportWord::Reading, ReportWord::Reason}) {
        out_ << "<th>" << HtmlEscaped(Words(heading)) << "</th>";
    }
    out_ << "</tr></thead>\n<tbody>\n";
    for (const SkippedLine& line : lines) {
        out_ << "<tr><td class=\"n\">" << line.line << "</td><td>" << HtmlEscaped(line.id) << "</td><td>"
             << HtmlEscaped(line.reading) << "</td><td>"
             << HtmlEscaped(SkipReasonText(line.reason, language_, skips_.padded)) << "</td></tr>\n";
    }
    out_ << "</tbody>\n</table>\n";
}

std::string_view HtmlReportWriter::Words(ReportWord word) const { return Word(word, language_); }

void HtmlReportWriter::Finish() {
    EndCandidate();
    out_ << "</body>\n</html>\n";
}

}  // namespace screen
