// Reading a register line into a record: conversion, fields, columns, checks.
#include "screen/read/register_record.h"

#include <algorithm>
#include <bit>
#include <optional>

#include "platform/text/cp932_text.h"
#include "screen/read/byte_mask.h"
#include "screen/read/delimited_fields.h"
#include "screen/read/register_line.h"

namespace screen {

// An absent id or group column counts as 0, which cannot raise the maximum: reading 2, id 0 and no
// groups give 2. Separators are used directly only for UTF-8, since a code page 932 line is
// converted first and its fields must be views into the converted text.
RecordReader::RecordReader(FieldSyntax syntax, TextEncoding encoding, RecordColumns columns)
    : syntax_(syntax),
      encoding_(encoding),
      columns_(columns),
      lastColumn_(std::max({columns.reading, columns.id.value_or(0), columns.groups.value_or(0)})),
      cutsFields_(encoding == TextEncoding::Utf8 && lastColumn_ < CutLine::kSeparatorsKept) {}

std::variant<RegisterRecord, SkipReason> RecordReader::Read(std::string_view line,
                                                               RecordScratch& scratch) const {
    return ReadAlone(line, false, scratch);
}

std::variant<RegisterRecord, SkipReason> RecordReader::ReadAlone(std::string_view line, bool withoutNul,
                                                                    RecordScratch& scratch) const {
    // Measured on the bytes as they stand in the register, before conversion can change their
    // number.
    if (line.size() > kLongestRegisterLine) return SkipReason::LineTooLong;
    if (encoding_ == TextEncoding::Cp932) {
        std::optional<std::string> converted = platform::Cp932TextToUtf8(line);
        if (!converted) return SkipReason::NotCp932Text;
        // Kept in the scratch, because the record's views must outlive this call; the next line
        // converted overwrites it.
        scratch.converted = std::move(*converted);
        line = scratch.converted;
    }

    Fields fields;
    if (syntax_ != FieldSyntax::Tsv || !CutTabbed(line, fields)) {
        // CutTabbed may have taken fields before it met a NUL, so the count and the record start
        // afresh.
        fields = Fields{};
        if (!CutDelimited(line, scratch, fields)) return SkipReason::BrokenQuotes;
    }
    // Unquoting makes no NUL; a converted line is searched for one as it is.
    fields.withoutNul = fields.withoutNul || (withoutNul && encoding_ == TextEncoding::Utf8);
    return Checked(fields);
}

std::variant<RegisterRecord, SkipReason> RecordReader::Checked(const Fields& fields) const {
    RegisterRecord record = fields.record;
    // A lone field is the reading whichever column is chosen for it. Otherwise the count must
    // exceed the last index: with lastColumn_ 2, three fields are needed.
    if (columns_.readingAlone && fields.count == 1) record = RegisterRecord{{}, fields.first, {}};
    else if (fields.count <= lastColumn_) return SkipReason::MissingColumn;
    if (const std::optional<SkipReason> problem = TextProblem(record, fields.withoutNul)) return *problem;
    return record;
}

// The count before the increment is this field's index. The tests are independent, so one column
// may serve as both id and reading.
void RecordReader::Take(std::string_view field, Fields& fields) const {
    if (fields.count == 0) fields.first = field;
    if (fields.count == columns_.reading) fields.record.reading = field;
    if (columns_.id && fields.count == *columns_.id) fields.record.id = field;
    if (columns_.groups && fields.count == *columns_.groups) fields.record.groups = field;
    ++fields.count;
}

bool RecordReader::CutDelimited(std::string_view line, RecordScratch& scratch, Fields& fields) const {
    FieldCursor cursor(line, syntax_, scratch.unquoted);
    while (fields.count <= lastColumn_) {
        const std::optional<std::string_view> field = cursor.Next();
        if (!field) break;
        Take(*field, fields);
    }
    // A CSV line is a record as a whole: one whose later fields break the
    // quoting is refused too, rather than read up to where it breaks.
    if (syntax_ == FieldSyntax::Csv) {
        while (cursor.Next()) {
        }
    }
    return !cursor.Broken();
}

bool RecordReader::CutTabbed(std::string_view line, Fields& fields) const {
    std::size_t start = 0;
    for (std::size_t block = 0; block < line.size(); block += kMaskBytes) {
        std::uint64_t ends = LowBytesMask(line.data() + block, std::min(kMaskBytes, line.size() - block));
        // Clearing the lowest set bit each time visits the marked bytes in line order, so a NUL
        // before a tab is met first.
        for (; ends != 0; ends &= ends - 1) {
            const std::size_t end = block + static_cast<std::size_t>(std::countr_zero(ends));
            if (line[end] == '\0') return false;
            if (line[end] != '\t') continue;
            Take(line.substr(start, end - start), fields);
            start = end + 1;
            // For "a", tab, "b", tab, "c" with lastColumn_ 1, the second tab ends the cut and "c"
            // is not taken. A NUL beyond that tab does not matter here, as withoutNul speaks only
            // for the fields taken.
            if (fields.count > lastColumn_) return fields.withoutNul = true;
        }
    }
    // What follows the last tab is a field even when empty, so an empty line has one field.
    Take(line.substr(start), fields);
    fields.withoutNul = true;
    return true;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    // substr stops at the text's end, so a text shorter than the mark simply compares unequal.
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
    return text;
}

}  // namespace screen
