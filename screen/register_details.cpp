// Reading the listed lines' facts again from the register, line by line
// from its start as the screen counted them.
#include "screen/register_details.h"

#include <algorithm>

#include "platform/text/cp932_text.h"
#include "screen/read/delimited_fields.h"
#include "screen/read/register_line.h"
#include "screen/read/register_record.h"
#include "screen/register_source.h"

namespace screen {
namespace {

// Reads a register a second time, from offset 0 in blocks of 4 MiB, to pick up facts about the few
// lines a screen listed. DetailColumnsOf finds the columns in the header, ReadRegisterDetails
// counts lines up to each wanted one, and DetailsOfLine cuts that line and checks it. Add then
// copies the facts into the one string of RegisterDetails, from which TakeDetails later fills
// report rows through Of. Of searches by halves, so entries must be added in rising line order,
// which the sort in ReadRegisterDetails ensures.
constexpr std::size_t kBlock = std::size_t{4} << 20;

// The buffers a line's fields are cut into, kept from line to line.
struct LineScratch {
    // Holds the UTF-8 form of a code page 932 line. The fields may view this string, so they last
    // only until the next line is converted.
    std::string converted;
    std::string unquoted;
    std::vector<std::string_view> fields;
};

// The fields of a line up to `last`, into scratch.fields; false for a line
// that is no record.
bool CutFields(std::string_view line, FieldSyntax syntax, std::size_t last, LineScratch& scratch) {
    scratch.fields.clear();
    scratch.unquoted.clear();
    // The unquoted fields must not move while they are viewed.
    scratch.unquoted.reserve(line.size());
    FieldCursor cursor(line, syntax, scratch.unquoted);
    // Stops once the field at index `last` is cut: with last = 2 at most three fields are taken,
    // however many the line has. A shorter line simply leaves fewer, which the caller must check.
    while (scratch.fields.size() <= last) {
        const std::optional<std::string_view> field = cursor.Next();
        if (!field) break;
        scratch.fields.push_back(*field);
    }
    return !cursor.Broken();
}

// A line's facts, when it is still the record the screen kept.
std::optional<LineDetails> DetailsOfLine(std::string_view line, const WantedLine& wanted,
                                         const RegisterLayout& layout, const RecordColumns& columns,
                                         const DetailColumns& details, LineScratch& scratch) {
    // Converted before cutting, since the wanted id and reading are compared as UTF-8. A line that
    // cannot be converted gives no facts but does not stop the reading.
    if (layout.encoding == TextEncoding::Cp932) {
        std::optional<std::string> utf8 = platform::Cp932TextToUtf8(line);
        if (!utf8) return std::nullopt;
        scratch.converted = std::move(*utf8);
        line = scratch.converted;
    }
    // A column that is not there counts as 0 and so never raises the maximum. With id 0, reading
    // 1, registration 3 and no other column, last is 3 and four fields are cut.
    const std::size_t last = std::max({details.registration, details.written.value_or(0), details.groups.value_or(0),
                                       columns.id.value_or(0), columns.reading});
    if (!CutFields(line, layout.syntax, last, scratch)) return std::nullopt;
    const std::vector<std::string_view>& fields = scratch.fields;
    const auto field = [&](std::optional<std::size_t> column) {
        return column && *column < fields.size() ? fields[*column] : std::string_view();
    };
    // Registration and reading must stand in the line; the written mark and the groups may be
    // missing and are then empty.
    if (fields.size() <= details.registration || fields.size() <= columns.reading) return std::nullopt;
    // Without an id column the left side is empty, so the line matches only when the wanted id is
    // empty too.
    if (field(columns.id) != wanted.id || fields[columns.reading] != wanted.reading) return std::nullopt;
    // These views point into the line or the scratch buffers, so they must be copied before the
    // next line is read.
    return LineDetails{fields[details.registration], field(details.written), field(details.groups)};
}

}  // namespace

// Walks the header once, counting columns from 0. A header of id, reading, 登録番号, 商標 gives
// registration 2, written 3 and no groups.
std::optional<DetailColumns> DetailColumnsOf(std::string_view header, FieldSyntax syntax,
                                             const RecordColumns& columns) {
    std::string unquoted;
    unquoted.reserve(header.size());
    FieldCursor cursor(header, syntax, unquoted);
    std::optional<std::size_t> registration;
    DetailColumns details;
    std::size_t at = 0;
    for (std::optional<std::string_view> name = cursor.Next(); name; name = cursor.Next(), ++at) {
        // The first column of a name counts; a later one of the same name is passed over, not
        // refused as ColumnIndex does for a chosen column.
        if (*name == kRegistrationHeading && !registration) registration = at;
        if (*name == kWrittenMarkHeading && !details.written) details.written = at;
        if (*name == kGroupsHeading && !details.groups) details.groups = at;
    }
    if (!registration || cursor.Broken()) return std::nullopt;
    if (*registration == columns.reading || (columns.id && *registration == *columns.id)) return std::nullopt;
    details.registration = *registration;
    return details;
}

// The views given point into text_, so a later Add, which may move that string, can leave them
// dangling.
std::optional<LineDetails> RegisterDetails::Of(std::uint64_t line) const {
    const auto found = std::lower_bound(entries_.begin(), entries_.end(), line,
                                        [](const Entry& entry, std::uint64_t wanted) { return entry.line < wanted; });
    if (found == entries_.end() || found->line != line) return std::nullopt;
    const std::string_view text(text_);
    // The three texts lie end to end in the order Add appends them. With offset 10 and lengths 7,
    // 4 and 5, the written mark starts at 17 and the groups at 21.
    return LineDetails{text.substr(found->offset, found->registration),
                       text.substr(found->offset + found->registration, found->written),
                       text.substr(found->offset + found->registration + found->written, found->groups)};
}

void RegisterDetails::Add(std::uint64_t line, const LineDetails& details) {
    // A field is at most a line, and a line read again at most 4 GiB.
    const auto size = [](std::string_view text) { return static_cast<std::uint32_t>(text.size()); };
    // The offset is the size of text_ before the append below; swapping the two steps would point
    // each entry past its own text.
    entries_.push_back({line, text_.size(), size(details.registration), size(details.written), size(details.groups)});
    text_.append(details.registration).append(details.written).append(details.groups);
}

std::optional<RegisterDetails> ReadRegisterDetails(RegisterSource& source, const RegisterLayout& layout,
                                                   const RecordColumns& columns, const DetailColumns& details,
                                                   std::vector<WantedLine> wanted) {
    if (!source.ReadsAtOffsets()) return std::nullopt;
    // Sorted so that a single forward pass meets every wanted line.
    std::sort(wanted.begin(), wanted.end(), [](const WantedLine& a, const WantedLine& b) { return a.line < b.line; });
    RegisterDetails found;
    std::string text;
    std::string error;
    std::uint64_t offset = 0;
    std::uint64_t line = 0;
    auto next = wanted.begin();
    LineScratch scratch;
    bool first = true;
    bool ended = false;
    while (next != wanted.end() && !ended) {
        // What is left in `text` is the start of a line the last block broke off; the new bytes go
        // right behind it. A line longer than a block grows here over several rounds.
        const std::size_t kept = text.size();
        text.resize(kept + kBlock);
        std::size_t filled = 0;
        const RegisterSource::Read read = source.ReadAt(offset, text.data() + kept, kBlock, filled, error);
        if (read == RegisterSource::Read::Failed) return std::nullopt;
        text.resize(kept + filled);
        offset += filled;
        // A read that gives no bytes ends the loop too, which would otherwise turn forever. Bytes
        // that come along with End are still processed below.
        ended = read == RegisterSource::Read::End || filled == 0;
        std::string_view lines(text);
        if (first && layout.encoding == TextEncoding::Utf8) lines = WithoutByteOrderMark(lines);
        first = false;
        // At the end of the source a last line without a break counts as whole. For "a\nb" that
        // gives 3, but 2 while more may follow, and the "b" waits for the next block.
        std::size_t whole = ended ? lines.size() : CompleteLinesLength(lines);
        std::string_view rest = lines.substr(0, whole);
        while (!rest.empty() && next != wanted.end()) {
            const std::size_t length = FirstLineLength(rest);
            // Raised before the comparison, so the first line is 1; a header row is counted like
            // any other line.
            ++line;
            while (next != wanted.end() && next->line < line) ++next;
            if (next != wanted.end() && next->line == line) {
                const std::string_view record = WithoutLineEnd(rest.substr(0, length));
                if (const auto facts = DetailsOfLine(record, *next, layout, columns, details, scratch)) {
                    found.Add(line, *facts);
                }
                // Moves on whether or not the line gave facts. A second request for the same line
                // is skipped when the next line is counted, so no line is added twice.
                ++next;
            }
            rest.remove_prefix(length);
        }
        // Drops the lines already counted and keeps the unfinished one. Measured from the start of
        // `text`, so a byte order mark skipped in the first block goes with them.
        text.erase(0, static_cast<std::size_t>(rest.data() - text.data()));
    }
    // Wanted lines that lie past the end or no longer match are just absent from the result;
    // dataDate is not set here.
    return found;
}

// The date is set even when the row's own line has no facts; without details the row stays as it
// was.
void TakeDetails(const RegisterDetails* details, ReportRow& row) {
    if (!details) return;
    row.dataDate = details->dataDate;
    const std::optional<LineDetails> line = details->Of(row.line);
    if (!line) return;
    row.registration = line->registration;
    row.markWritten = line->written;
    row.groups = line->groups;
}

// Only the length is tested, not that the bytes are digits: 20261228 is cut after four and six
// bytes, and a text of any other length comes back unchanged.
std::string DataDateText(std::string_view yyyymmdd) {
    if (yyyymmdd.size() != 8) return std::string(yyyymmdd);
    return std::string(yyyymmdd.substr(0, 4)) + "-" + std::string(yyyymmdd.substr(4, 2)) + "-" +
           std::string(yyyymmdd.substr(6, 2));
}

}  // namespace screen
