// Reading register exports: one line cut into fields (FieldCursor), read as
// a record in a chosen layout (RecordReader), and the same bytes read as a
// candidates file (ReadCandidates).
//
// Input: byte 0 picks the syntax (bit 0: CSV), the encoding (bit 1: code
// page 932) and whether the columns are chosen (bit 2); bytes 1..3 are the
// id, reading and groups columns (each modulo 5), byte 3 also the size of
// the pieces the candidates file is read in (modulo 64, plus 1); the rest is
// the line, any bytes at all.
//
// Promises beyond "no crash": the fields are exactly those of a plain
// reading of the line (RFC 4180 read strictly: a quote left open, text
// after a closing quote or a quote in an unquoted field makes no record),
// each a view into the line or the cursor's buffer; a record holds the
// chosen fields, or its problem is the first that a plain reading finds (a
// reading that is no UTF-8 is left to the checks); a
// code page 932 line gives a record only when it is valid text; every
// candidate holds no NUL (and is UTF-8 when converted), or carries its
// problem, the
// candidates' lines count every line of the input, and the file read in
// pieces gives the candidates of the whole.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/cp932_text.h"
#include "screen/candidate_list.h"
#include "screen/read/delimited_fields.h"
#include "screen/read/register_line.h"
#include "screen/read/register_record.h"
#include "tests/fuzz/require.h"

namespace {

using fuzzing::Require;
using screen::FieldSyntax;

// The fields of a line read by hand, or nothing when it is no record.
std::optional<std::vector<std::string>> PlainFields(std::string_view line, FieldSyntax syntax) {
    std::vector<std::string> fields(1);
    if (syntax == FieldSyntax::Tsv) {
        for (const char c : line) {
            if (c == '\t') fields.emplace_back();
            else fields.back() += c;
        }
        return fields;
    }
    enum class State { FieldStart, Unquoted, Quoted, QuoteInQuoted };
    State state = State::FieldStart;
    for (const char c : line) {
        switch (state) {
            case State::FieldStart:
                if (c == '"') state = State::Quoted;
                else if (c == ',') fields.emplace_back();
                else fields.back() += c, state = State::Unquoted;
                break;
            case State::Unquoted:
                if (c == '"') return std::nullopt;
                if (c == ',') fields.emplace_back(), state = State::FieldStart;
                else fields.back() += c;
                break;
            case State::Quoted:
                if (c == '"') state = State::QuoteInQuoted;
                else fields.back() += c;
                break;
            case State::QuoteInQuoted:
                if (c == '"') fields.back() += c, state = State::Quoted;
                else if (c == ',') fields.emplace_back(), state = State::FieldStart;
                else return std::nullopt;
                break;
        }
    }
    if (state == State::Quoted) return std::nullopt;
    return fields;
}

bool Within(std::string_view part, std::string_view whole) {
    return part.empty() || (part.data() >= whole.data() && part.data() + part.size() <= whole.data() + whole.size());
}

void CheckFields(std::string_view line, FieldSyntax syntax) {
    std::string unquoted;
    screen::FieldCursor cursor(line, syntax, unquoted);
    std::vector<std::string_view> views;
    while (const auto field = cursor.Next()) views.push_back(*field);
    const auto plain = PlainFields(line, syntax);
    Require(cursor.Broken() == !plain.has_value(), "a line is broken exactly when a plain reading finds no record");
    if (!plain) return;
    Require(views.size() == plain->size(), "every field is read");
    for (std::size_t f = 0; f < views.size(); ++f) {
        Require(Within(views[f], line) || Within(views[f], unquoted), "a field is a view into the line or the buffer");
        Require(views[f] == (*plain)[f], "a field is what a plain reading gives");
    }
}

// The problem a plain reading finds first, or nothing for a record.
std::optional<screen::SkipReason> PlainProblem(std::string_view line, FieldSyntax syntax,
                                                  const screen::RecordColumns& columns,
                                                  std::vector<std::string>& fields) {
    using screen::SkipReason;
    if (line.size() > screen::kLongestRegisterLine) return SkipReason::LineTooLong;
    auto plain = PlainFields(line, syntax);
    if (!plain) return SkipReason::BrokenQuotes;
    fields = std::move(*plain);
    const std::size_t last = std::max({columns.reading, columns.id.value_or(0), columns.groups.value_or(0)});
    if (!(columns.readingAlone && fields.size() == 1) && fields.size() <= last) return SkipReason::MissingColumn;
    return std::nullopt;
}

void CheckRecord(std::string_view line, FieldSyntax syntax, screen::TextEncoding encoding,
                 const screen::RecordColumns& columns) {
    const screen::RecordReader reader(syntax, encoding, columns);
    screen::RecordScratch scratch;
    const auto read = reader.Read(line, scratch);

    std::string converted(line);
    if (encoding == screen::TextEncoding::Cp932 && line.size() <= screen::kLongestRegisterLine) {
        const auto text = platform::Cp932TextToUtf8(line);
        if (!text) {
            Require(std::get_if<screen::SkipReason>(&read) &&
                        std::get<screen::SkipReason>(read) == screen::SkipReason::NotCp932Text,
                    "a line that is no code page 932 text gives no record");
            return;
        }
        converted = *text;
    }
    std::vector<std::string> fields;
    const auto problem = PlainProblem(converted, syntax, columns, fields);
    const auto* record = std::get_if<screen::RegisterRecord>(&read);
    if (problem) {
        Require(!record && std::get<screen::SkipReason>(read) == *problem, "the first problem is reported");
        return;
    }
    const bool alone = columns.readingAlone && fields.size() == 1;
    const std::string id = alone || !columns.id ? std::string() : fields[*columns.id];
    const std::string reading = alone ? fields[0] : fields[columns.reading];
    if (!screen::IsUtf8TextWithoutNul(id) || reading.find('\0') != std::string::npos) {
        Require(!record && std::get<screen::SkipReason>(read) == screen::SkipReason::NotText,
                "an id that is no UTF-8 text, or a NUL, is reported");
        return;
    }
    if (reading.empty()) {
        Require(!record && std::get<screen::SkipReason>(read) == screen::SkipReason::NoReading,
                "an empty reading is reported");
        return;
    }
    Require(record != nullptr, "a readable line gives a record");
    Require(record->id == id && record->reading == reading, "the record holds the chosen fields");
    const std::string groups = alone || !columns.groups ? std::string() : fields[*columns.groups];
    Require(record->groups == groups, "the record holds the chosen groups");
}

// The candidates of the file given in pieces of `pieceSize` bytes, as from a
// pipe.
std::vector<screen::CandidateEntry> CandidatesInPieces(std::string_view bytes, screen::TextEncoding encoding,
                                                       std::size_t pieceSize) {
    screen::CandidateReader reader(encoding);
    for (std::size_t at = 0; at < bytes.size(); at += pieceSize) {
        Require(reader.Take(bytes.substr(at, pieceSize)), "a small file is within the limits");
    }
    Require(reader.Finish(), "a small file is within the limits");
    return std::move(reader.Entries());
}

void CheckCandidates(std::string_view bytes, screen::TextEncoding encoding, std::size_t pieceSize) {
    const std::vector<screen::CandidateEntry> whole = screen::ReadCandidates(bytes, encoding);
    const std::vector<screen::CandidateEntry> pieces = CandidatesInPieces(bytes, encoding, pieceSize);
    Require(pieces.size() == whole.size(), "a file read in pieces gives the candidates of the whole");
    for (std::size_t i = 0; i < whole.size(); ++i) {
        Require(pieces[i].line == whole[i].line && pieces[i].text == whole[i].text &&
                    pieces[i].problem == whole[i].problem,
                "a file read in pieces gives the candidates of the whole");
    }
    std::uint64_t lastLine = 0;
    for (const screen::CandidateEntry& entry : whole) {
        Require(entry.line > lastLine, "candidates come in file order");
        lastLine = entry.line;
        if (entry.problem) Require(entry.text.empty(), "a refused line carries no text");
        else Require(!entry.text.empty() && entry.text.find('\0') == std::string::npos, "a candidate holds no NUL");
        if (!entry.problem && encoding == screen::TextEncoding::Cp932) {
            Require(screen::IsUtf8TextWithoutNul(entry.text), "a converted candidate is UTF-8 text");
        }
    }
    std::uint64_t lines = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))) ++lines;
    }
    if (!bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r') ++lines;
    Require(lastLine <= lines, "no candidate stands past the last line");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return 0;
    const std::uint8_t settings = data[0];
    const FieldSyntax syntax = settings & 1 ? FieldSyntax::Csv : FieldSyntax::Tsv;
    const auto encoding = settings & 2 ? screen::TextEncoding::Cp932 : screen::TextEncoding::Utf8;
    screen::RecordColumns columns;
    if (settings & 4) {
        columns = screen::RecordColumns{static_cast<std::size_t>(data[1] % 5), static_cast<std::size_t>(data[2] % 5),
                                        static_cast<std::size_t>(data[3] % 5), false};
        if (data[1] % 5 == 4) columns.id.reset();
        if (data[3] % 5 == 4) columns.groups.reset();
    }
    const std::string_view rest(reinterpret_cast<const char*>(data) + 4, size - 4);
    // Lines come to the reader without their line end.
    const std::string_view line = screen::WithoutLineEnd(rest.substr(0, rest.find('\n')));
    CheckFields(line, syntax);
    CheckRecord(line, syntax, encoding, columns);
    CheckCandidates(rest, encoding, std::size_t{data[3]} % 64 + 1);
    return 0;
}
