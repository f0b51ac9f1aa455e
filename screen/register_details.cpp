// Reading the listed lines' facts again from the register, line by line
// from its start as the screen counted them.
#include "screen/register_details.h"

#include <algorithm>

#include "platform/text/cp932_text.h"
#include "screen/delimited_fields.h"
#include "screen/register_line.h"
#include "screen/register_record.h"
#include "screen/register_source.h"

namespace screen {
namespace {

constexpr std::size_t kBlock = std::size_t{4} << 20;

// The fields of a line up to `last`, UTF-8 views valid while `unquoted` is
// untouched; nothing for a line that is no record.
std::optional<std::vector<std::string_view>> FieldsOf(std::string_view line, FieldSyntax syntax, std::size_t last,
                                                      std::string& unquoted) {
    std::vector<std::string_view> fields;
    FieldCursor cursor(line, syntax, unquoted);
    while (fields.size() <= last) {
        const std::optional<std::string_view> field = cursor.Next();
        if (!field) break;
        fields.push_back(*field);
    }
    if (cursor.Broken()) return std::nullopt;
    return fields;
}

// A line's facts, when it is still the record the screen kept.
std::optional<LineDetails> DetailsOfLine(std::string_view line, const WantedLine& wanted,
                                         const RegisterLayout& layout, const RecordColumns& columns,
                                         const DetailColumns& details) {
    std::string converted;
    if (layout.encoding == TextEncoding::Cp932) {
        std::optional<std::string> utf8 = platform::Cp932TextToUtf8(line);
        if (!utf8) return std::nullopt;
        converted = std::move(*utf8);
        line = converted;
    }
    const std::size_t last = std::max({details.registration, details.written.value_or(0), details.groups.value_or(0),
                                       columns.id.value_or(0), columns.reading});
    std::string unquoted;
    // The unquoted fields must not move while they are viewed.
    unquoted.reserve(line.size());
    const auto fields = FieldsOf(line, layout.syntax, last, unquoted);
    if (!fields || fields->size() <= details.registration || fields->size() <= columns.reading) return std::nullopt;
    const std::string_view id = columns.id && *columns.id < fields->size() ? (*fields)[*columns.id] : std::string_view();
    if (id != wanted.id || (*fields)[columns.reading] != wanted.reading) return std::nullopt;
    const auto field = [&](std::optional<std::size_t> column) {
        return column && *column < fields->size() ? std::string((*fields)[*column]) : std::string();
    };
    return LineDetails{std::string((*fields)[details.registration]), field(details.written), field(details.groups)};
}

}  // namespace

std::optional<DetailColumns> DetailColumnsOf(std::string_view header, FieldSyntax syntax,
                                             const RecordColumns& columns) {
    std::string unquoted;
    unquoted.reserve(header.size());
    FieldCursor cursor(header, syntax, unquoted);
    std::optional<std::size_t> registration;
    DetailColumns details;
    std::size_t at = 0;
    for (std::optional<std::string_view> name = cursor.Next(); name; name = cursor.Next(), ++at) {
        if (*name == kRegistrationHeading && !registration) registration = at;
        if (*name == kWrittenMarkHeading && !details.written) details.written = at;
        if (*name == kGroupsHeading && !details.groups) details.groups = at;
    }
    if (!registration || cursor.Broken()) return std::nullopt;
    if (*registration == columns.reading || (columns.id && *registration == *columns.id)) return std::nullopt;
    details.registration = *registration;
    return details;
}

const LineDetails* RegisterDetails::Of(std::uint64_t line) const {
    const auto found = lines.find(line);
    return found == lines.end() ? nullptr : &found->second;
}

std::optional<RegisterDetails> ReadRegisterDetails(RegisterSource& source, const RegisterLayout& layout,
                                                   const RecordColumns& columns, const DetailColumns& details,
                                                   std::vector<WantedLine> wanted) {
    if (!source.ReadsAtOffsets()) return std::nullopt;
    std::sort(wanted.begin(), wanted.end(), [](const WantedLine& a, const WantedLine& b) { return a.line < b.line; });
    RegisterDetails found;
    std::string text;
    std::string error;
    std::uint64_t offset = 0;
    std::uint64_t line = 0;
    auto next = wanted.begin();
    bool first = true;
    bool ended = false;
    while (next != wanted.end() && !ended) {
        const std::size_t kept = text.size();
        text.resize(kept + kBlock);
        std::size_t filled = 0;
        const RegisterSource::Read read = source.ReadAt(offset, text.data() + kept, kBlock, filled, error);
        if (read == RegisterSource::Read::Failed) return std::nullopt;
        text.resize(kept + filled);
        offset += filled;
        ended = read == RegisterSource::Read::End || filled == 0;
        std::string_view lines(text);
        if (first && layout.encoding == TextEncoding::Utf8) lines = WithoutByteOrderMark(lines);
        first = false;
        std::size_t whole = ended ? lines.size() : CompleteLinesLength(lines);
        std::string_view rest = lines.substr(0, whole);
        while (!rest.empty() && next != wanted.end()) {
            const std::size_t length = FirstLineLength(rest);
            ++line;
            while (next != wanted.end() && next->line < line) ++next;
            if (next != wanted.end() && next->line == line) {
                if (auto facts = DetailsOfLine(WithoutLineEnd(rest.substr(0, length)), *next, layout, columns, details)) {
                    found.lines.emplace(line, std::move(*facts));
                }
                ++next;
            }
            rest.remove_prefix(length);
        }
        text.erase(0, static_cast<std::size_t>(rest.data() - text.data()));
    }
    return found;
}

void TakeDetails(const RegisterDetails* details, ReportRow& row) {
    if (!details) return;
    row.dataDate = details->dataDate;
    const LineDetails* line = details->Of(row.line);
    if (!line) return;
    row.registration = line->registration;
    row.markWritten = line->written;
    row.groups = line->groups;
}

std::string DataDateText(std::string_view yyyymmdd) {
    if (yyyymmdd.size() != 8) return std::string(yyyymmdd);
    return std::string(yyyymmdd.substr(0, 4)) + "-" + std::string(yyyymmdd.substr(4, 2)) + "-" +
           std::string(yyyymmdd.substr(6, 2));
}

}  // namespace screen
