// One register record as the screen judges it: its id, its reading and its
// similar-group codes, read from a line in the register's layout.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "screen/read/cut_line.h"
#include "screen/register_layout.h"
#include "screen/read/register_line.h"
#include "screen/skip_reason.h"

namespace screen {

// Fields are UTF-8 views into the line or into the reader's scratch buffers.
struct RegisterRecord {
    std::string_view id;      // empty when the layout has none
    std::string_view reading;
    std::string_view groups;  // empty when the layout has none
};

// Buffers one worker reuses for the lines it reads: a converted line and
// unquoted fields. Records stay valid until the next line is read.
struct RecordScratch {
    std::string converted;
    std::string unquoted;
};

class RecordReader {
public:
    RecordReader(FieldSyntax syntax, TextEncoding encoding, RecordColumns columns);

    // Reads a line without its line end, or says why it holds no reading to
    // judge: not code page 932 text, broken quotes, too long, a missing
    // column, an id that is no text or a NUL, an empty reading.
    std::variant<RegisterRecord, SkipReason> Read(std::string_view line, RecordScratch& scratch) const;
    // The same for a line as the piece's cutter gives it: a UTF-8 line of
    // tabs, or of commas without quotes, takes its fields from the
    // separators the cutter found. Inline, into the judge of every line:
    // the call and its record handed back through memory cost a third as
    // much again as the read itself.
    [[gnu::always_inline]] std::variant<RegisterRecord, SkipReason> Read(const CutLine& line,
                                                                         RecordScratch& scratch) const {
        if (!line.cut || !cutsFields_ || line.holdsQuote || line.text.size() > kLongestRegisterLine) {
            return ReadAlone(line.text, line.cut && !line.holdsNul, scratch);
        }
        // The fields CutTabbed or FieldCursor cut, up to the last chosen
        // one, from the separators that end them.
        const auto field = [&line](std::size_t column) {
            const std::size_t begin = column == 0 ? 0 : line.separatorAt[column - 1] + 1;
            const std::size_t end = column < line.separators ? line.separatorAt[column] : line.text.size();
            return std::string_view(line.text.data() + begin, end - begin);
        };
        RegisterRecord record;
        if (columns_.readingAlone && (line.separators == 0 || lastColumn_ == 0)) record.reading = field(0);
        else if (line.separators < lastColumn_) return SkipReason::MissingColumn;
        else record = RegisterRecord{columns_.id ? field(*columns_.id) : std::string_view{}, field(columns_.reading),
                                     columns_.groups ? field(*columns_.groups) : std::string_view{}};
        if (const std::optional<SkipReason> problem = TextProblem(record, !line.holdsNul)) return *problem;
        return record;
    }

private:
    // The chosen fields of a line, and how many fields were cut.
    struct Fields {
        RegisterRecord record;
        std::size_t count = 0;
        std::string_view first;
        bool withoutNul = false;  // the chosen fields are known to hold no NUL
    };
    // Read's: `withoutNul` when the line is known to hold no NUL.
    std::variant<RegisterRecord, SkipReason> ReadAlone(std::string_view line, bool withoutNul,
                                                       RecordScratch& scratch) const;
    void Take(std::string_view field, Fields& fields) const;
    // What a line's fields make of it: its record, or why it has none.
    std::variant<RegisterRecord, SkipReason> Checked(const Fields& fields) const;
    // Why a record cannot be judged: an id that is no text, a reading that
    // holds a NUL or nothing. `withoutNul` when the line is known to hold no
    // NUL.
    std::optional<SkipReason> TextProblem(const RegisterRecord& record, bool withoutNul) const {
        // As for a plain register line: the id is printed as it stands, so
        // it must be text; a reading that is no UTF-8 is the checks' to
        // refuse.
        const bool readingHoldsNul = !withoutNul && record.reading.find('\0') != std::string_view::npos;
        if (readingHoldsNul || !IsUtf8TextWithoutNul(record.id)) return SkipReason::NotText;
        if (record.reading.empty()) return SkipReason::NoReading;
        return std::nullopt;
    }
    // Cuts the fields up to the last chosen one; false when the quoting
    // breaks.
    bool CutDelimited(std::string_view line, RecordScratch& scratch, Fields& fields) const;
    // The same for tab-separated fields, their tabs found 64 bytes at a time
    // with the NULs; false, having cut nothing that counts, at a NUL, which
    // the cut of FieldCursor then handles.
    bool CutTabbed(std::string_view line, Fields& fields) const;

    FieldSyntax syntax_;
    TextEncoding encoding_;
    RecordColumns columns_;
    std::size_t lastColumn_;
    // A cut line's separators give its fields: UTF-8, the last chosen
    // column among those whose separators the cutter keeps.
    bool cutsFields_;
};

// What a UTF-8 text may begin with to say so: dropped from registers, written
// before CSV meant for a spreadsheet.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The text without a UTF-8 byte order mark before it.
std::string_view WithoutByteOrderMark(std::string_view text);

}  // namespace screen
