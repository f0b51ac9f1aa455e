// Writing a matter's report: the page and the CSV.
#include "matter/matter_report.h"

#include <algorithm>
#include <array>
#include <ostream>

#include "engine/verdict.h"
#include "matter/matter_file.h"
#include "matter/matter_settings.h"
#include "matter/unjudged_reason.h"
#include "screen/csv_report.h"
#include "screen/html_report.h"
#include "screen/report_row.h"

namespace matter {
namespace {

// Beside the shared print layout: the notes wrapped, the gone hits struck
// through, the conclusion boxed.
constexpr std::string_view kStyle = R"(td.n { white-space: nowrap; }
table.facts th { white-space: nowrap; }
td.note, .conclusion { overflow-wrap: anywhere; }
.change { font-weight: bold; white-space: nowrap; }
tr.gone td { color: #555; text-decoration: line-through; }
tr.gone td.change, tr.gone td.note { text-decoration: none; }
.conclusion { border: 0.3mm solid #888; padding: 2mm; min-height: 12mm; }
)";

// The order the hits are grouped in: what needs attention first.
constexpr std::array<ReviewState, 4> kStateOrder{ReviewState::Consider, ReviewState::Unreviewed, ReviewState::Clear,
                                                 ReviewState::Excluded};

std::string Escaped(std::string_view text) { return screen::HtmlEscaped(text); }

// Free text as typed: its lines kept, each escaped.
std::string Paragraphs(std::string_view text) {
    std::string html;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        html += Escaped(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return html;
        html += "<br>\n";
        start = end + 1;
    }
}

void FactRow(std::ostream& out, std::string_view heading, std::string_view text) {
    out << "<tr><th>" << heading << "</th><td>" << Escaped(text) << "</td></tr>\n";
}

std::size_t CountOf(const std::vector<ReviewedHit>& hits, HitChange change) {
    std::size_t count = 0;
    for (const ReviewedHit& hit : hits) count += hit.change == change ? 1 : 0;
    return count;
}

std::string Joined(const std::vector<std::string>& parts, std::string_view between) {
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : std::string(between)) + part;
    return text;
}

void WriteFacts(const MatterContents& contents, std::ostream& out) {
    const MatterHeader& header = contents.header;
    out << "<table class=\"facts\">\n";
    FactRow(out, "依頼者", header.client);
    FactRow(out, "案件名", header.title);
    FactRow(out, "調査者", header.investigator);
    std::vector<std::string> names;
    for (const MatterCandidate& candidate : contents.candidates) {
        names.push_back(candidate.written.empty() ? candidate.name : candidate.written + " (" + candidate.name + ")");
    }
    FactRow(out, "候補", Joined(names, "、"));
    if (!contents.runs.empty()) {
        const MatterRun& last = contents.runs.back();
        FactRow(out, "調査日時", last.date);
        const RegisterIdentity& file = last.registerFile;
        FactRow(out, "調査した登録簿", file.path + " (" + std::to_string(file.size) + " バイト、検査値 " + file.checksum + ")");
        if (!file.dataDate.empty()) FactRow(out, "登録簿のデータ日付", file.dataDate);
        const RunCounts& counts = last.counts;
        FactRow(out, "件数", "称呼 " + std::to_string(counts.readingsRead) + " 件を読み、" + std::to_string(counts.judged) +
                                 " 件を判断、類似 " + std::to_string(counts.similar) + " 件、判断できない行 " +
                                 std::to_string(counts.skipped) + " 件、挙げた商標 " + std::to_string(counts.listed) + " 件");
        if (contents.runs.size() > 1) {
            const MatterRun& before = contents.runs[contents.runs.size() - 2];
            FactRow(out, "前回の調査との比較",
                    "前回 (" + before.date + ") から 新規 " + std::to_string(CountOf(contents.hits, HitChange::New)) +
                        " 件、消滅 " + std::to_string(CountOf(contents.hits, HitChange::Gone)) + " 件 (調査 " +
                        std::to_string(contents.runs.size()) + " 回目)");
        }
    }
    FactRow(out, "調査の条件", Joined(ConditionsInWords(contents.settings), "、"));
    out << "</table>\n";
}

// Which columns the hit tables have beside the fixed ones.
struct HitColumns {
    bool written = false;  // some candidate is a reading of a mark as written
    bool candidate = false;
};

HitColumns ColumnsOf(const MatterContents& contents) {
    HitColumns columns;
    columns.candidate = contents.candidates.size() > 1;
    for (const ReviewedHit& hit : contents.hits) columns.written = columns.written || !hit.hit.written.empty();
    return columns;
}

void WriteHitRow(const ReviewedHit& reviewed, HitColumns columns, std::ostream& out) {
    const Hit& hit = reviewed.hit;
    out << (reviewed.change == HitChange::Gone ? "<tr class=\"gone\">" : "<tr>");
    if (columns.written) out << "<td>" << Escaped(hit.written) << "</td>";
    if (columns.candidate) out << "<td>" << Escaped(hit.candidate) << "</td>";
    out << "<td>" << Escaped(hit.id) << "</td><td>" << Escaped(hit.reading) << "</td><td>" << Escaped(hit.judgedAs)
        << "</td><td class=\"n\">" << hit.TPlusN() << "</td><td>"
        << screen::VerdictText(engine::VerdictIsSimilar(hit.TPlusN())) << "</td><td class=\"change\">"
        << HitChangeText(reviewed.change) << "</td><td class=\"note\">" << Paragraphs(reviewed.review.note)
        << "</td><td class=\"n\">" << Escaped(reviewed.review.date.substr(0, 10)) << "</td></tr>\n";
}

void WriteState(const MatterContents& contents, ReviewState state, std::ostream& out) {
    const HitColumns columns = ColumnsOf(contents);
    std::size_t count = 0;
    for (const ReviewedHit& hit : contents.hits) count += hit.review.state == state ? 1 : 0;
    out << "<h2>" << ReviewStateText(state) << " (" << count << " 件)</h2>\n";
    if (count == 0) return;
    out << "<table>\n<thead><tr>" << (columns.written ? "<th>書かれた商標</th>" : "")
        << (columns.candidate ? "<th>候補</th>" : "")
        << "<th>番号</th><th>称呼</th><th>判断した形</th><th>T+N</th><th>判定</th><th>変化</th><th>所見</th>"
           "<th>確認日</th></tr></thead>\n<tbody>\n";
    for (const ReviewedHit& hit : contents.hits) {
        if (hit.review.state == state) WriteHitRow(hit, columns, out);
    }
    out << "</tbody>\n</table>\n";
}

// The readings the last run left unjudged, with their lines, ids and
// reasons; a candidate's beyond those listed counted after them.
void WriteUnjudged(const MatterContents& contents, std::ostream& out) {
    const UnjudgedReadings& unjudged = contents.unjudged;
    if (unjudged.listed.empty() && unjudged.unlisted.empty()) return;
    const bool several = contents.candidates.size() > 1;
    const bool padded = std::find(contents.settings.begin(), contents.settings.end(),
                                  std::pair<std::string, std::string>("pad", "yes")) != contents.settings.end();
    out << "<h2>判断できない行</h2>\n<table>\n<thead><tr>" << (several ? "<th>候補</th>" : "")
        << "<th>行</th><th>番号</th><th>称呼</th><th>理由</th></tr></thead>\n<tbody>\n";
    const auto cells = [&](const std::string& candidate) {
        out << "<tr>" << (several ? "<td>" + Escaped(candidate) + "</td>" : "");
    };
    for (const MatterCandidate& candidate : contents.candidates) {
        std::size_t listed = 0;
        for (const UnjudgedReading& reading : unjudged.listed) {
            if (reading.candidate != candidate.name) continue;
            ++listed;
            cells(reading.candidate);
            out << "<td class=\"n\">" << reading.line << "</td><td>" << Escaped(reading.id) << "</td><td>"
                << Escaped(reading.reading) << "</td><td>" << Escaped(UnjudgedReasonText(reading.reason, padded))
                << "</td></tr>\n";
        }
        for (const auto& [name, lines] : unjudged.unlisted) {
            if (name != candidate.name) continue;
            cells(name);
            out << "<td colspan=\"4\">ほか " << lines << " 行 (一覧は初めの " << listed << " 行まで)</td></tr>\n";
        }
    }
    out << "</tbody>\n</table>\n";
}

}  // namespace

MatterContents ReadContents(const MatterFile& file) {
    return {file.Header(), file.Settings(), file.Candidates(), file.Runs(), file.LastHits(), file.LastUnjudged()};
}

void WriteMatterHtml(const MatterContents& contents, std::ostream& out) {
    const std::string title = contents.header.title.empty() ? "商標調査報告" : "商標調査報告 — " + contents.header.title;
    out << "<!DOCTYPE html>\n<html lang=\"ja\">\n<head>\n<meta charset=\"utf-8\">\n<title>" << Escaped(title)
        << "</title>\n<style>" << screen::kPrintStyle << kStyle << "</style>\n</head>\n<body>\n<h1>" << Escaped(title) << "</h1>\n";
    WriteFacts(contents, out);
    for (const ReviewState state : kStateOrder) WriteState(contents, state, out);
    WriteUnjudged(contents, out);
    out << "<h2>結論</h2>\n<div class=\"conclusion\">" << Paragraphs(contents.header.conclusion) << "</div>\n</body>\n</html>\n";
}

void WriteMatterCsv(const MatterContents& contents, bool excel, std::ostream& out) {
    const screen::CsvForm form{true, excel};
    std::string line = excel ? "\xEF\xBB\xBF" : "";
    for (const char* heading : {"candidate", "id", "reading", "judged_as", "N", "T", "T+N", "verdict", "readings",
                                "change", "review", "note", "reviewed", "written"}) {
        screen::AppendCsvField(heading, form, line);
    }
    const auto end = [&] {
        line.pop_back();  // the comma after the last field
        out << line << (excel ? "\r\n" : "\n");
        line.clear();
    };
    end();
    for (const ReviewedHit& reviewed : contents.hits) {
        const Hit& hit = reviewed.hit;
        for (const std::string& field :
             {hit.candidate, hit.id, hit.reading, hit.judgedAs, std::to_string(hit.valueN), std::to_string(hit.valueT),
              std::to_string(hit.TPlusN()), std::string(screen::VerdictText(engine::VerdictIsSimilar(hit.TPlusN()))),
              std::to_string(hit.readings), std::string(HitChangeText(reviewed.change)),
              std::string(ReviewStateText(reviewed.review.state)), reviewed.review.note, reviewed.review.date,
              hit.written}) {
            screen::AppendCsvField(field, form, line);
        }
        end();
    }
}

}  // namespace matter
