// The screen's report: readings ranked by T+N, as TSV or JSON lines.
#include "screen/screen_report.h"

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <string>

#include "platform/text/cp932_text.h"
#include "screen/mark_ranking.h"

namespace screen {
namespace {

constexpr const char* kSimilarWord = "類似";
constexpr const char* kDissimilarWord = "非類似";

const char* VerdictWord(const ScreenedReading& reading) {
    return reading.similar ? kSimilarWord : kDissimilarWord;
}

// The two names as judged, as one field: "ｱ0ｲ / ｱｶｲ".
std::string JudgedAs(const JudgedPair& judged) {
    return platform::Cp932ToUtf8(judged.mark1) + " / " + platform::Cp932ToUtf8(judged.mark2);
}

// A JSON string of UTF-8 text.
std::string JsonString(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            quoted += escaped;
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

void WriteTsvLine(const ListedMark& listed, const std::string* candidate, std::ostream& out) {
    const ScreenedReading& r = *listed.reading;
    if (candidate) out << *candidate << '\t';
    out << r.line << '\t' << r.id << '\t' << r.reading << '\t' << JudgedAs(r.judged) << '\t'
        << r.judged.valueN << '\t' << r.judged.valueT << '\t' << r.judged.TPlusN() << '\t'
        << VerdictWord(r) << '\t' << listed.readings << '\n';
}

void WriteJsonLine(const ListedMark& listed, const std::string* candidate, std::ostream& out) {
    const ScreenedReading& r = *listed.reading;
    out << '{';
    if (candidate) out << "\"candidate\":" << JsonString(*candidate) << ',';
    out << "\"line\":" << r.line << ",\"id\":" << JsonString(r.id)
        << ",\"reading\":" << JsonString(r.reading) << ",\"judged_as\":["
        << JsonString(platform::Cp932ToUtf8(r.judged.mark1)) << ','
        << JsonString(platform::Cp932ToUtf8(r.judged.mark2)) << "],\"N\":" << r.judged.valueN
        << ",\"T\":" << r.judged.valueT << ",\"T+N\":" << r.judged.TPlusN()
        << ",\"verdict\":" << JsonString(VerdictWord(r)) << ",\"readings\":" << listed.readings << "}\n";
}

}  // namespace

std::vector<ListedMark> ListedMarks(const ScreenResult& result, const MarkTally& marks,
                                    std::optional<std::size_t> top) {
    std::vector<RankedReading> ranked;
    ranked.reserve(result.readings.size());
    for (const ScreenedReading& r : result.readings) ranked.push_back({r.id, r.line, r.judged.TPlusN()});
    std::vector<ListedMark> listed;
    for (const std::size_t place : RankMarks(ranked, top)) {
        const ScreenedReading& reading = result.readings[place];
        listed.push_back({&reading, marks.ReadingsOf(reading.id)});
    }
    return listed;
}

void WriteReadingsHeader(ReportFormat format, bool candidateColumn, std::ostream& out) {
    if (format != ReportFormat::Tsv) return;
    if (candidateColumn) out << "candidate\t";
    out << "line\tid\treading\tjudged_as\tN\tT\tT+N\tverdict\treadings\n";
}

void WriteReadings(const std::vector<ListedMark>& listed, ReportFormat format, const std::string* candidate,
                   std::ostream& out) {
    for (const ListedMark& mark : listed) {
        // Once a write has failed nothing more can reach the output.
        if (!out) return;
        if (format == ReportFormat::Tsv) WriteTsvLine(mark, candidate, out);
        else WriteJsonLine(mark, candidate, out);
    }
}

void WriteSummary(const ScreenResult& result, const MarkTally& marks, bool groups, bool lineByLine,
                  std::ostream& err) {
    if (lineByLine) {
        for (const SkippedLine& skipped : result.skippedLines) {
            err << "line " << skipped.line << ": " << SkipReasonText(skipped.reason) << '\n';
        }
    }
    std::uint64_t skippedTotal = 0;
    for (const std::uint64_t count : result.skipped) skippedTotal += count;
    err << result.readingsRead << " readings read, " << result.judged << " judged, "
        << result.similar << " similar, " << skippedTotal << " skipped\n";
    for (std::size_t r = 0; r < kSkipReasonCount; ++r) {
        if (result.skipped[r] == 0) continue;
        err << "  " << result.skipped[r] << ' ' << SkipReasonText(static_cast<SkipReason>(r)) << '\n';
    }
    err << marks.Marks() << " marks read, " << result.similarMarks.Marks() << " similar\n";
    if (groups) {
        err << result.otherGoods << " readings of other goods not judged, " << result.malformedGroupCodes
            << " malformed group codes\n";
    }
}

}  // namespace screen
