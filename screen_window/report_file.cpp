// Writing a screen's report through the screening library's writers.
#include "screen_window/report_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>

#include "engine/judgement.h"
#include "engine/loaded_tables.h"
#include "engine/verdict.h"
#include "platform/text/cp932_text.h"
#include "screen/csv_report.h"
#include "screen/html_report.h"
#include "screen/pair_walk.h"
#include "screen/report_row.h"

namespace screen_window {
namespace {

struct Screened {
    const ReportCandidate& candidate;
    const screen::ScreenResult& result;
};

// The candidates that were screened, each with its result, in order.
std::vector<Screened> ScreenedCandidates(const ReportContent& content) {
    std::vector<Screened> screened;
    std::size_t next = 0;
    for (const ReportCandidate& candidate : content.candidates) {
        if (!candidate.refusal) screened.push_back({candidate, content.screened.results.candidates[next++]});
    }
    return screened;
}

screen::ReportRow RowOf(const screen::ScreenResult& result, const screen::ListedMark& listed,
                        const std::string& candidate) {
    const screen::KeptRecord& r = result.readings.Record(listed.index);
    return screen::ReportRow{candidate,
                             r.line,
                             r.Id(),
                             r.Reading(),
                             listed.readings,
                             platform::Cp932ToUtf8(r.Mark1()),
                             platform::Cp932ToUtf8(r.Mark2()),
                             r.valueN,
                             r.valueT,
                             engine::VerdictIsSimilar(r.TPlusN()),
                             {}};
}

std::vector<screen::ReportUnitPair> UnitsOf(const screen::KeptRecord& record, const engine::LoadedTables& tables) {
    screen::RecordingLookup lookup([&tables](std::string_view first, std::string_view second, int length) {
        return tables.Lookup(first, second, length);
    });
    engine::Judge(record.Mark1(), record.Mark2(), lookup);
    return screen::ReportUnitPairs(record.Mark1(), record.Mark2(), lookup.Walk());
}

std::vector<screen::ListedMark> Listed(const ReportContent& content, const screen::ScreenResult& result) {
    return screen::ListedMarks(result, content.screened.results.marks, content.screened.top);
}

void WriteCsv(const ReportContent& content, std::ostream& out) {
    screen::CsvReportWriter writer(out, content.several, true);
    for (const Screened& s : ScreenedCandidates(content)) {
        for (const screen::ListedMark& listed : Listed(content, s.result)) {
            writer.Write(RowOf(s.result, listed, s.candidate.name));
        }
    }
}

std::string Now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char text[64] = "";
    if (localtime_r(&now, &local)) std::strftime(text, sizeof text, "%Y-%m-%d %H:%M %Z", &local);
    return text;
}

std::uint64_t SkippedTotal(const screen::ScreenResult& result) {
    std::uint64_t total = 0;
    for (const std::uint64_t count : result.skipped) total += count;
    return total;
}

screen::ReportCounts CandidateCounts(const screen::ScreenResult& result, bool groups) {
    screen::ReportCounts counts{{"readings judged", result.judged},
                                {"readings similar", result.similar},
                                {"readings skipped", SkippedTotal(result)},
                                {"marks similar", result.similarMarks.Marks()}};
    if (groups) counts.emplace_back("readings of other goods", result.otherGoods);
    return counts;
}

void WriteHtml(const ReportContent& content, std::ostream& out) {
    screen::ReportFacts facts;
    for (const ReportCandidate& candidate : content.candidates) facts.candidates.push_back(candidate.name);
    facts.registerName = content.registerPath;
    facts.registerBytes = content.registerBytes;
    facts.date = Now();
    facts.options = content.options;
    const screen::RegisterResults& results = content.screened.results;
    const std::uint64_t read = results.candidates.empty() ? 0 : results.candidates[0].readingsRead;
    facts.counts = {{"readings read", read}, {"marks read", results.marks.Marks()}};
    if (!content.stopped.empty()) facts.options.emplace_back("incomplete", content.stopped);
    screen::HtmlReportWriter writer(out, facts);
    const std::vector<Screened> screened = ScreenedCandidates(content);
    std::size_t next = 0;
    for (const ReportCandidate& candidate : content.candidates) {
        if (candidate.refusal) {
            writer.BeginCandidate(candidate.name, {}, *candidate.refusal);
            continue;
        }
        const screen::ScreenResult& result = screened[next++].result;
        writer.BeginCandidate(candidate.name, CandidateCounts(result, content.groups));
        for (const screen::ListedMark& listed : Listed(content, result)) {
            screen::ReportRow row = RowOf(result, listed, candidate.name);
            row.units = UnitsOf(result.readings.Record(listed.index), content.tables);
            writer.Write(row);
        }
    }
    writer.Finish();
}

bool EndsWithCsv(const std::string& path) {
    if (path.size() < 4) return false;
    std::string end = path.substr(path.size() - 4);
    for (char& c : end) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return end == ".csv";
}

}  // namespace

ReportKind ReportKindFor(const std::string& path) { return EndsWithCsv(path) ? ReportKind::Csv : ReportKind::Html; }

bool SaveReport(const std::string& path, const ReportContent& content, std::string& failure) {
    // Written beside the file and moved over it once whole, so that a full
    // disk leaves the report before it, not half of this one.
    if (!content.stopped.empty() && ReportKindFor(path) == ReportKind::Csv) {
        failure = "the screen stopped before the register's end (" + content.stopped +
                  "); a CSV file cannot say so: save it as HTML";
        return false;
    }
    const std::string partial = path + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        if (!out) {
            failure = "cannot write '" + partial + "': " + std::strerror(errno);
            return false;
        }
        if (ReportKindFor(path) == ReportKind::Csv) WriteCsv(content, out);
        else WriteHtml(content, out);
        out.close();
        if (!out) {
            failure = "cannot write '" + partial + "': " + std::strerror(errno);
            std::remove(partial.c_str());
            return false;
        }
    }
    if (std::rename(partial.c_str(), path.c_str()) != 0) {
        failure = "cannot save '" + path + "': " + std::strerror(errno);
        std::remove(partial.c_str());
        return false;
    }
    return true;
}

}  // namespace screen_window
