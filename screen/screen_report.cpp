// The screen's report: marks ranked by their best readings, as TSV or JSON lines.
#include "screen/screen_report.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <new>
#include <cstdio>
#include <ostream>
#include <string>

#include "platform/text/cp932_text.h"
#include "screen/mark_ranking.h"
#include "screen/sliced_output.h"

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
    // Room for three bytes a character, written in place and cut to size.
    const std::size_t start = out.size();
    out.resize(start + 3 * cp932.size());
    char* to = out.data() + start;
    for (const char c : cp932) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            *to++ = c;
            continue;
        }
        // U+FF61..U+FF9F: EF BD A1..BF, EF BE 80..9F.
        *to++ = '\xEF';
        *to++ = static_cast<char>(byte < 0xC0 ? 0xBD : 0xBE);
        *to++ = static_cast<char>(byte < 0xC0 ? byte : byte - 0x40);
    }
    out.resize(static_cast<std::size_t>(to - out.data()));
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

void AppendTsvLine(const KeptRecord& r, std::uint32_t readings, const std::string* candidate, std::string& out) {
    if (candidate) AppendParts(out, std::string_view(*candidate), '\t');
    AppendParts(out, std::int64_t(r.line), '\t', r.Id(), '\t', r.Reading(), '\t');
    AppendUtf8Of(r.Mark1(), out);
    out += " / ";
    AppendUtf8Of(r.Mark2(), out);
    AppendParts(out, '\t', std::int64_t{r.valueN}, '\t', std::int64_t{r.valueT}, '\t', std::int64_t{r.TPlusN()}, '\t',
                std::string_view(VerdictWord(r)), '\t', std::int64_t{readings}, '\n');
}

void AppendJsonLine(const KeptRecord& r, std::uint32_t readings, const std::string* candidate, std::string& out) {
    out += '{';
    if (candidate) {
        out += "\"candidate\":";
        AppendJsonString(*candidate, out);
        out += ',';
    }
    AppendParts(out, std::string_view("\"line\":"), std::int64_t(r.line), std::string_view(",\"id\":"));
    AppendJsonString(r.Id(), out);
    out += ",\"reading\":";
    AppendJsonString(r.Reading(), out);
    AppendParts(out, std::string_view(",\"judged_as\":["), std::string_view(Json(Utf8Of(r.Mark1()))), ',',
                std::string_view(Json(Utf8Of(r.Mark2()))), std::string_view("],\"N\":"), std::int64_t{r.valueN},
                std::string_view(",\"T\":"), std::int64_t{r.valueT}, std::string_view(",\"T+N\":"),
                std::int64_t{r.TPlusN()}, std::string_view(",\"verdict\":"), std::string_view(Json(VerdictWord(r))),
                std::string_view(",\"readings\":"), std::int64_t{readings}, std::string_view("}\n"));
}

}  // namespace

std::vector<ListedMark> ListedMarks(const ScreenResult& result, const MarkTally& marks, std::optional<std::size_t> top) {
    const KeptReadings& kept = result.readings;
    const std::vector<std::uint32_t> ranked = RankMarks(kept, top);
    // The tally is asked for the ids in register order, where they lie one
    // after the other in memory, rather than by rank, where each is a miss.
    constexpr std::uint32_t kUnlisted = std::numeric_limits<std::uint32_t>::max();
    std::vector<std::uint32_t> rankOf(kept.size(), kUnlisted);
    for (std::uint32_t m = 0; m < ranked.size(); ++m) rankOf[ranked[m]] = m;
    std::vector<std::string_view> ids;
    std::vector<std::uint32_t> ranks;
    ids.reserve(ranked.size());
    ranks.reserve(ranked.size());
    for (std::uint32_t i = 0; i < rankOf.size(); ++i) {
        if (rankOf[i] == kUnlisted) continue;
        ids.push_back(kept.Record(i).Id());
        ranks.push_back(rankOf[i]);
    }
    const std::vector<std::uint32_t> readings = marks.ReadingsOfEach(ids);
    std::vector<ListedMark> listed(ranked.size());
    for (std::size_t k = 0; k < ranks.size(); ++k) listed[ranks[k]] = {ranked[ranks[k]], readings[k]};
    return listed;
}

void WriteReadingsHeader(ReportFormat format, bool candidateColumn, std::ostream& out) {
    if (format != ReportFormat::Tsv) return;
    if (candidateColumn) out << "candidate\t";
    out << "line\tid\treading\tjudged_as\tN\tT\tT+N\tverdict\treadings\n";
}

void WriteReadings(const KeptReadings& readings, const std::vector<ListedMark>& listed, ReportFormat format,
                   const std::string* candidate, std::ostream& out, WorkerPool* pool) {
    // Slices of about half a megabyte: few enough to cost nothing to hand
    // out, small enough to keep every worker busy to the end.
    constexpr std::size_t kSliceMarks = 4096;
    // Records this many marks ahead are asked for, their texts half as many.
    constexpr std::size_t kAhead = 16;
    // A line takes a little more than a hundred bytes.
    constexpr std::size_t kSliceBytes = kSliceMarks * 160;
    WriteInSlices(pool, listed.size(), kSliceMarks, [&](std::size_t first, std::size_t end, std::string& buffer) {
        buffer.reserve(kSliceBytes);
        for (std::size_t m = first; m < end; ++m) {
            if (m + kAhead < end) readings.PrefetchRecord(listed[m + kAhead].index);
            if (m + kAhead / 2 < end) readings.PrefetchText(listed[m + kAhead / 2].index);
            const KeptRecord& record = readings.Record(listed[m].index);
            if (format == ReportFormat::Tsv) AppendTsvLine(record, listed[m].readings, candidate, buffer);
            else AppendJsonLine(record, listed[m].readings, candidate, buffer);
        }
    }, out);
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
