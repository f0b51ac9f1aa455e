// Reading a register line into a record: conversion, fields, columns, checks.
#include "screen/register_record.h"

#include <algorithm>
#include <optional>

#include "platform/text/cp932_text.h"
#include "screen/register_line.h"

namespace screen {

RecordReader::RecordReader(FieldSyntax syntax, TextEncoding encoding, RecordColumns columns)
    : syntax_(syntax),
      encoding_(encoding),
      columns_(columns),
      lastColumn_(std::max({columns.reading, columns.id.value_or(0), columns.groups.value_or(0)})) {}

std::variant<RegisterRecord, SkipReason> RecordReader::Read(std::string_view line,
                                                               RecordScratch& scratch) const {
    if (line.size() > kLongestRegisterLine) return SkipReason::LineTooLong;
    if (encoding_ == TextEncoding::Cp932) {
        std::optional<std::string> converted = platform::Cp932TextToUtf8(line);
        if (!converted) return SkipReason::NotCp932Text;
        scratch.converted = std::move(*converted);
        line = scratch.converted;
    }

    RegisterRecord record;
    FieldCursor cursor(line, syntax_, scratch.unquoted);
    std::size_t fields = 0;
    std::string_view first;
    for (; fields <= lastColumn_; ++fields) {
        const std::optional<std::string_view> field = cursor.Next();
        if (!field) break;
        if (fields == 0) first = *field;
        if (fields == columns_.reading) record.reading = *field;
        if (columns_.id && fields == *columns_.id) record.id = *field;
        if (columns_.groups && fields == *columns_.groups) record.groups = *field;
    }
    // A CSV line is a record as a whole: one whose later fields break the
    // quoting is refused too, rather than read up to where it breaks.
    if (syntax_ == FieldSyntax::Csv) {
        while (cursor.Next()) {
        }
    }
    if (cursor.Broken()) return SkipReason::BrokenQuotes;
    if (columns_.readingAlone && fields == 1) record = RegisterRecord{{}, first, {}};
    else if (fields <= lastColumn_) return SkipReason::MissingColumn;

    // As for a plain register line: the id is printed as it stands, so it
    // must be text; a reading that is no UTF-8 is the checks' to refuse.
    if (!IsUtf8TextWithoutNul(record.id) || record.reading.find('\0') != std::string_view::npos) {
        return SkipReason::NotText;
    }
    if (record.reading.empty()) return SkipReason::NoReading;
    return record;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
    return text;
}

}  // namespace screen
