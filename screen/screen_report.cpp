// The screen's report: readings ranked by T+N, as TSV or JSON lines.
#include "screen/screen_report.h"

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <string>

#include "platform/text/cp932_text.h"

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

void WriteTsvLine(const ScreenedReading& r, std::ostream& out) {
    out << r.line << '\t' << r.id << '\t' << r.reading << '\t' << JudgedAs(r.judged) << '\t'
        << r.judged.valueN << '\t' << r.judged.valueT << '\t' << r.judged.TPlusN() << '\t'
        << VerdictWord(r) << '\n';
}

void WriteJsonLine(const ScreenedReading& r, std::ostream& out) {
    out << "{\"line\":" << r.line << ",\"id\":" << JsonString(r.id)
        << ",\"reading\":" << JsonString(r.reading) << ",\"judged_as\":["
        << JsonString(platform::Cp932ToUtf8(r.judged.mark1)) << ','
        << JsonString(platform::Cp932ToUtf8(r.judged.mark2)) << "],\"N\":" << r.judged.valueN
        << ",\"T\":" << r.judged.valueT << ",\"T+N\":" << r.judged.TPlusN()
        << ",\"verdict\":" << JsonString(VerdictWord(r)) << "}\n";
}

}  // namespace

std::vector<const ScreenedReading*> RankedReadings(const ScreenResult& result,
                                                   std::optional<std::size_t> top) {
    std::vector<const ScreenedReading*> ranked;
    ranked.reserve(result.readings.size());
    for (const ScreenedReading& reading : result.readings) ranked.push_back(&reading);
    // The readings are in register order, so a stable sort keeps ties so.
    const auto lower = [](const ScreenedReading* a, const ScreenedReading* b) {
        return a->judged.TPlusN() < b->judged.TPlusN();
    };
    if (top && *top < ranked.size()) {
        std::partial_sort(ranked.begin(), ranked.begin() + static_cast<std::ptrdiff_t>(*top),
                          ranked.end(), [&](const ScreenedReading* a, const ScreenedReading* b) {
                              return lower(a, b) || (!lower(b, a) && a->line < b->line);
                          });
        ranked.resize(*top);
    } else {
        std::stable_sort(ranked.begin(), ranked.end(), lower);
    }
    return ranked;
}

void WriteReadings(const std::vector<const ScreenedReading*>& ranked, ReportFormat format,
                   std::ostream& out) {
    if (format == ReportFormat::Tsv) out << "line\tid\treading\tjudged_as\tN\tT\tT+N\tverdict\n";
    for (const ScreenedReading* reading : ranked) {
        // Once a write has failed nothing more can reach the output.
        if (!out) return;
        if (format == ReportFormat::Tsv) WriteTsvLine(*reading, out);
        else WriteJsonLine(*reading, out);
    }
}

void WriteSummary(const ScreenResult& result, bool lineByLine, std::ostream& err) {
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
}

}  // namespace screen
