// The screen's report: readings ranked by T+N, as TSV or JSON lines.
#include "screen/screen_report.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <new>
#include <cstdio>
#include <ostream>
#include <string>

#include "platform/text/cp932_text.h"

namespace screen {
namespace {

constexpr const char* kSimilarWord = "類似";
constexpr const char* kDissimilarWord = "非類似";

// The UTF-8 of a name as judged: ASCII and half-width katakana by
// arithmetic, anything else through the conversion.
bool IsHalfWidthKana(unsigned char byte) { return byte >= 0xA1 && byte <= 0xDF; }

void AppendUtf8Of(std::string_view cp932, std::string& out) {
    const bool simple = std::all_of(cp932.begin(), cp932.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x80 || IsHalfWidthKana(static_cast<unsigned char>(c));
    });
    if (!simple) {
        out += platform::Cp932ToUtf8(cp932);
        return;
    }
    for (const char c : cp932) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            out += c;
            continue;
        }
        // U+FF61..U+FF9F: EF BD A1..BF, EF BE 80..9F.
        out += '\xEF';
        out += static_cast<char>(byte < 0xC0 ? 0xBD : 0xBE);
        out += static_cast<char>(byte < 0xC0 ? byte : byte - 0x40);
    }
}

std::string Utf8Of(std::string_view cp932) {
    std::string utf8;
    AppendUtf8Of(cp932, utf8);
    return utf8;
}

void AppendNumber(std::int64_t value, std::string& out) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

// A JSON string of UTF-8 text.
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

const char* VerdictWord(const KeptRecord& r) {
    return engine::VerdictIsSimilar(r.TPlusN()) ? kSimilarWord : kDissimilarWord;
}

void AppendPart(std::string_view text, std::string& out) { out += text; }
void AppendPart(char c, std::string& out) { out += c; }
void AppendPart(std::int64_t value, std::string& out) { AppendNumber(value, out); }

// Each part in turn: texts as they stand, numbers in decimal.
template <typename... Parts>
void AppendParts(std::string& out, const Parts&... parts) {
    (AppendPart(parts, out), ...);
}

std::string Json(std::string_view text) {
    std::string quoted;
    AppendJsonString(text, quoted);
    return quoted;
}

void AppendTsvLine(const KeptRecord& r, std::string& out) {
    AppendParts(out, std::int64_t(r.line), '\t', r.Id(), '\t', r.Reading(), '\t');
    AppendUtf8Of(r.Mark1(), out);
    out += " / ";
    AppendUtf8Of(r.Mark2(), out);
    AppendParts(out, '\t', std::int64_t{r.valueN}, '\t', std::int64_t{r.valueT}, '\t', std::int64_t{r.TPlusN()}, '\t',
                std::string_view(VerdictWord(r)), '\n');
}

void AppendJsonLine(const KeptRecord& r, std::string& out) {
    AppendParts(out, std::string_view("{\"line\":"), std::int64_t(r.line), std::string_view(",\"id\":"));
    AppendJsonString(r.Id(), out);
    out += ",\"reading\":";
    AppendJsonString(r.Reading(), out);
    AppendParts(out, std::string_view(",\"judged_as\":["), std::string_view(Json(Utf8Of(r.Mark1()))), ',',
                std::string_view(Json(Utf8Of(r.Mark2()))), std::string_view("],\"N\":"), std::int64_t{r.valueN},
                std::string_view(",\"T\":"), std::int64_t{r.valueT}, std::string_view(",\"T+N\":"),
                std::int64_t{r.TPlusN()}, std::string_view(",\"verdict\":"), std::string_view(Json(VerdictWord(r))),
                std::string_view("}\n"));
}

}  // namespace

std::vector<std::uint32_t> RankedReadings(const ScreenResult& result, std::optional<std::size_t> top) {
    const KeptReadings& readings = result.readings;
    if (readings.size() > std::numeric_limits<std::uint32_t>::max()) throw std::bad_alloc();
    const auto count = static_cast<std::uint32_t>(readings.size());
    // T+N spans a few thousand values: a counting sort, stable, so ties
    // keep the register order the readings are kept in.
    std::int32_t lowest = std::numeric_limits<std::int32_t>::max();
    std::int32_t highest = std::numeric_limits<std::int32_t>::min();
    for (std::uint32_t i = 0; i < count; ++i) {
        lowest = std::min(lowest, readings.Record(i).TPlusN());
        highest = std::max(highest, readings.Record(i).TPlusN());
    }
    std::vector<std::uint32_t> ranked(count);
    if (count == 0) return ranked;
    std::vector<std::uint32_t> starts(static_cast<std::size_t>(std::int64_t{highest} - lowest) + 2, 0);
    for (std::uint32_t i = 0; i < count; ++i) ++starts[static_cast<std::size_t>(readings.Record(i).TPlusN() - lowest) + 1];
    for (std::size_t v = 1; v < starts.size(); ++v) starts[v] += starts[v - 1];
    for (std::uint32_t i = 0; i < count; ++i) ranked[starts[static_cast<std::size_t>(readings.Record(i).TPlusN() - lowest)]++] = i;
    if (top && *top < ranked.size()) ranked.resize(*top);
    return ranked;
}

void WriteReadings(const KeptReadings& readings, const std::vector<std::uint32_t>& ranked, ReportFormat format,
                   std::ostream& out) {
    // Lines are made in one buffer and written a buffer at a time.
    constexpr std::size_t kFlushBytes = 64 * 1024;
    std::string buffer;
    buffer.reserve(2 * kFlushBytes);
    if (format == ReportFormat::Tsv) buffer += "line\tid\treading\tjudged_as\tN\tT\tT+N\tverdict\n";
    for (const std::uint32_t index : ranked) {
        const KeptRecord& record = readings.Record(index);
        if (format == ReportFormat::Tsv) AppendTsvLine(record, buffer);
        else AppendJsonLine(record, buffer);
        if (buffer.size() < kFlushBytes) continue;
        out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        buffer.clear();
        // Once a write has failed nothing more can reach the output.
        if (!out) return;
    }
    out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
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
