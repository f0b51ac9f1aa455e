// Proposing a register's layout from its first bytes, and previewing records.
#include "screen/layout_proposal.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <optional>

#include "platform/text/cp932_text.h"
#include "platform/text/next_code_point.h"
#include "screen/read/delimited_fields.h"
#include "screen/read/encoding_sniff.h"
#include "screen/read/register_line.h"
#include "screen/similar_group.h"

namespace screen {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The bytes that hold whole lines only, unless the file ends there; when a
// first line is longer than the bytes, those up to its last whole character
// (a UTF-8 sequence may be cut at the end).
std::string_view WholeLines(std::string_view bytes, bool whole) {
    if (whole) return bytes;
    const std::size_t complete = CompleteLinesLength(bytes);
    if (complete > 0) return bytes.substr(0, complete);
    for (std::size_t cut = 0; cut < 4 && cut < bytes.size(); ++cut) {
        const std::string_view shorter = bytes.substr(0, bytes.size() - cut);
        if (IsUtf8TextWithoutNul(shorter)) return shorter;
    }
    return bytes;
}

// The lines of the bytes without their breaks, the byte order mark dropped.
std::vector<std::string_view> LinesOf(std::string_view bytes, bool whole, TextEncoding encoding) {
    std::string_view text = WholeLines(bytes, whole);
    if (encoding == TextEncoding::Utf8 && text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t length = FirstLineLength(text);
        lines.push_back(WithoutLineEnd(text.substr(0, length)));
        text.remove_prefix(length);
    }
    return lines;
}

// A field as UTF-8: U+FFFD for each byte that begins no character.
std::string ShownField(std::string_view field, TextEncoding encoding) {
    if (encoding == TextEncoding::Cp932) return platform::Cp932ToUtf8(field);
    std::string shown;
    const auto length = static_cast<std::int32_t>(field.size());
    for (std::int32_t i = 0; i < length;) {
        const std::int32_t start = i;
        const std::int32_t c = platform::NextCodePoint(field.data(), i, length);
        if (c < 0) shown += "\xEF\xBF\xBD";
        else shown.append(field.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(i - start)));
    }
    return shown;
}

// The fields of one line as UTF-8; a line that is no record shows whole.
PreviewRecord FieldsOf(std::string_view line, FieldSyntax syntax, TextEncoding encoding) {
    std::string unquoted;
    FieldCursor cursor(line, syntax, unquoted);
    PreviewRecord fields;
    while (const std::optional<std::string_view> field = cursor.Next()) fields.push_back(ShownField(*field, encoding));
    if (cursor.Broken()) return {ShownField(line, encoding)};
    return fields;
}

std::vector<PreviewRecord> RecordsOf(std::string_view bytes, bool whole, FieldSyntax syntax, TextEncoding encoding,
                                     std::size_t records) {
    std::vector<PreviewRecord> read;
    for (const std::string_view line : LinesOf(bytes, whole, encoding)) {
        if (read.size() == records) break;
        if (!line.empty()) read.push_back(FieldsOf(line, syntax, encoding));
    }
    return read;
}

// What the user is told of the encoding sniffed, if anything.
std::string NoticeOf(const EncodingSniff& sniff) {
    if (sniff.onlyNul) {
        return "先頭の部分は NUL バイトばかりで、文字コードが分かりません。UTF-8 としました。"
               "違えば文字コードを選んでください";
    }
    if (sniff.notUtf8 == 0 && sniff.notCp932 == 0) return {};
    const bool cp932 = *sniff.encoding == TextEncoding::Cp932;
    return "先頭の " + std::to_string(sniff.lines) + " 行のうち " +
           std::to_string(cp932 ? sniff.notCp932 : sniff.notUtf8) + " 行が" + (cp932 ? "シフトJIS（CP932）" : "UTF-8") +
           "の文字でないので、その行は飛ばされます。" + std::to_string(cp932 ? sniff.notUtf8 : sniff.notCp932) +
           " 行が" + (cp932 ? "UTF-8" : "シフトJIS（CP932）") + "の文字でないため" +
           (cp932 ? "シフトJIS（CP932）" : "UTF-8") + "としました。違えば文字コードを選んでください";
}

FieldSyntax SyntaxOf(std::string_view fileName, std::string_view firstLine) {
    const bool tab = firstLine.find('\t') != std::string_view::npos;
    const bool comma = firstLine.find(',') != std::string_view::npos;
    if (tab != comma) return tab ? FieldSyntax::Tsv : FieldSyntax::Csv;
    return SyntaxForFileName(fileName);
}

bool IsKana(std::int32_t c) {
    return (c >= 0x3041 && c <= 0x30FF) || (c >= 0xFF66 && c <= 0xFF9F);
}

bool IsCapital(std::int32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 0xFF21 && c <= 0xFF3A); }

// How much a field looks like a reading: 2 for kana, 1 for capitals alone,
// 0 for anything else.
int ReadingLikeness(std::string_view field) {
    bool kana = false;
    const auto length = static_cast<std::int32_t>(field.size());
    for (std::int32_t i = 0; i < length;) {
        const std::int32_t c = platform::NextCodePoint(field.data(), i, length);
        if (IsKana(c)) kana = true;
        else if (!IsCapital(c)) return 0;
    }
    if (field.empty()) return 0;
    return kana ? 2 : 1;
}

bool IsCodeList(std::string_view field) {
    return !field.empty() && std::holds_alternative<std::vector<SimilarGroup>>(ParseGroupList(field));
}

// A field that a header would not hold: a reading, a code list, a number.
bool LooksLikeData(std::string_view field) {
    return ReadingLikeness(field) > 0 || IsCodeList(field) ||
           std::any_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool HasHeader(const std::vector<PreviewRecord>& records) {
    if (records.size() < 2) return false;
    if (std::any_of(records[0].begin(), records[0].end(), LooksLikeData)) return false;
    for (std::size_t r = 1; r < records.size(); ++r) {
        if (std::any_of(records[r].begin(), records[r].end(), LooksLikeData)) return true;
    }
    return false;
}

// The column whose fields score most, from 0; nothing when none scores.
template <typename Score>
std::optional<std::size_t> BestColumn(const std::vector<PreviewRecord>& records, std::size_t columns,
                                      std::optional<std::size_t> taken, Score&& score) {
    std::optional<std::size_t> best;
    int bestScore = 0;
    for (std::size_t column = 0; column < columns; ++column) {
        if (column == taken) continue;
        int total = 0;
        for (const PreviewRecord& record : records) {
            if (column < record.size()) total += score(record[column]);
        }
        if (total > bestScore) {
            best = column;
            bestScore = total;
        }
    }
    return best;
}

// A column by its header name where it has a unique one, else by position.
ColumnChoice ChoiceOf(std::size_t column, const std::vector<std::string>& names) {
    if (column < names.size() && !names[column].empty() &&
        std::count(names.begin(), names.end(), names[column]) == 1 && !ParseColumnChoice(names[column])->name.empty()) {
        return ColumnChoice{names[column], 0};
    }
    return ColumnChoice{"", column + 1};
}

int CodeListScore(std::string_view field) { return IsCodeList(field) ? 1 : 0; }

bool NamesAny(std::string_view name, std::initializer_list<std::string_view> words) {
    return std::any_of(words.begin(), words.end(), [name](std::string_view word) { return name.find(word) != name.npos; });
}

// The first column whose header name holds one of `words` and whose fields
// score somewhere, from 0.
template <typename Score>
std::optional<std::size_t> NamedColumn(const std::vector<std::string>& names, const std::vector<PreviewRecord>& data,
                                       std::initializer_list<std::string_view> words, Score&& score) {
    for (std::size_t column = 0; column < names.size(); ++column) {
        if (!NamesAny(names[column], words)) continue;
        for (const PreviewRecord& record : data) {
            if (column < record.size() && score(record[column]) > 0) return column;
        }
    }
    return std::nullopt;
}

bool FilledInEvery(const std::vector<PreviewRecord>& data, std::size_t column) {
    return std::all_of(data.begin(), data.end(),
                       [column](const PreviewRecord& record) { return column < record.size() && !record[column].empty(); });
}

// The id: the registration number where every record has one, else the
// application number (a pending application has no registration number),
// else the first column left, which in an export of readings alone is the
// mark's number.
std::optional<std::size_t> IdColumn(const std::vector<std::string>& names, const std::vector<PreviewRecord>& data,
                                    std::size_t columns, std::size_t reading, std::optional<std::size_t> groups) {
    const auto filled = [](std::string_view field) { return field.empty() ? 0 : 1; };
    const std::optional<std::size_t> registration = NamedColumn(names, data, {"登録番号"}, filled);
    const std::optional<std::size_t> application = NamedColumn(names, data, {"出願番号"}, filled);
    if (registration && (FilledInEvery(data, *registration) || !application)) return registration;
    if (application) return application;
    for (std::size_t column = 0; column < columns; ++column) {
        if (column != reading && column != groups) return column;
    }
    return std::nullopt;
}

// The reading column by its content alone is a guess where the header
// names it otherwise (商標), or where another column reads as well.
bool ReadingIsAGuess(const std::vector<std::string>& names, const std::vector<PreviewRecord>& data,
                     std::size_t columns, std::size_t reading) {
    if (reading < names.size() && !names[reading].empty()) return true;
    const auto total = [&data](std::size_t column) {
        int sum = 0;
        for (const PreviewRecord& record : data) sum += column < record.size() ? ReadingLikeness(record[column]) : 0;
        return sum;
    };
    for (std::size_t column = 0; column < columns; ++column) {
        if (column != reading && total(column) == total(reading)) return true;
    }
    return false;
}

void AddNotice(std::string& notice, const std::string& more) { notice += (notice.empty() ? "" : "。") + more; }

// The reading column is the one whose header names 称呼 or 読み, before any
// other whose fields read as names (the mark as written, 商標(検索用), may
// be katakana too); the groups column the one naming 類似群.
void ChooseColumns(LayoutProposal& proposal, const std::vector<PreviewRecord>& data) {
    std::size_t columns = proposal.columnNames.size();
    for (const PreviewRecord& record : data) columns = std::max(columns, record.size());
    // One field a line is a reading alone, as the screen reads it by default.
    if (columns < 2) return;
    const std::vector<std::string>& names = proposal.columnNames;
    std::optional<std::size_t> reading = NamedColumn(names, data, {"称呼", "読み", "よみ", "ヨミ"}, ReadingLikeness);
    const bool named = reading.has_value();
    if (!reading) reading = BestColumn(data, columns, std::nullopt, ReadingLikeness);
    if (!reading) return;
    std::optional<std::size_t> groups = NamedColumn(names, data, {"類似群"}, CodeListScore);
    if (!groups || groups == reading) groups = BestColumn(data, columns, reading, CodeListScore);
    const std::optional<std::size_t> id = IdColumn(names, data, columns, *reading, groups);
    proposal.layout.reading = ChoiceOf(*reading, names);
    if (id && id != reading && id != groups) proposal.layout.id = ChoiceOf(*id, names);
    if (groups) proposal.layout.groups = ChoiceOf(*groups, names);
    if (!named && ReadingIsAGuess(names, data, columns, *reading)) {
        const std::string column = *reading < names.size() && !names[*reading].empty()
                                       ? std::to_string(*reading + 1) + ": " + names[*reading]
                                       : std::to_string(*reading + 1);
        AddNotice(proposal.notice, "称呼の列は内容から「" + column + "」と推定しました。違えば称呼の列を選んでください");
    }
}

}  // namespace

std::variant<LayoutProposal, std::string> ProposeLayout(std::string_view fileName, std::string_view firstBytes,
                                                        bool whole) {
    const EncodingSniff sniff = SniffEncoding(WholeLines(firstBytes, whole));
    if (!sniff.encoding && !sniff.onlyNul) return std::string("UTF-8 のテキストでもシフトJIS（CP932）のテキストでもありません");
    const std::optional<TextEncoding> encoding = sniff.encoding.value_or(TextEncoding::Utf8);
    LayoutProposal proposal;
    proposal.notice = NoticeOf(sniff);
    proposal.layout.encoding = *encoding;
    const std::vector<std::string_view> lines = LinesOf(firstBytes, whole, *encoding);
    proposal.layout.syntax = SyntaxOf(fileName, lines.empty() ? std::string_view() : lines.front());
    const std::vector<PreviewRecord> records =
        RecordsOf(firstBytes, whole, proposal.layout.syntax, *encoding, kPreviewRecords + 1);
    proposal.layout.header = HasHeader(records);
    if (proposal.layout.header) proposal.columnNames = records.front();
    const std::vector<PreviewRecord> data(records.begin() + (proposal.layout.header ? 1 : 0), records.end());
    ChooseColumns(proposal, data);
    proposal.preview = PreviewRecords(firstBytes, whole, proposal.layout);
    return proposal;
}

std::vector<PreviewRecord> PreviewRecords(std::string_view firstBytes, bool whole, const RegisterLayout& layout,
                                          std::size_t records) {
    std::vector<PreviewRecord> read =
        RecordsOf(firstBytes, whole, layout.syntax, layout.encoding, records + (layout.header ? 1 : 0));
    if (layout.header && !read.empty()) read.erase(read.begin());
    if (read.size() > records) read.resize(records);
    return read;
}

std::vector<std::string> HeaderColumnNames(std::string_view firstBytes, bool whole, const RegisterLayout& layout) {
    if (!layout.header) return {};
    std::vector<PreviewRecord> first = RecordsOf(firstBytes, whole, layout.syntax, layout.encoding, 1);
    return first.empty() ? std::vector<std::string>() : first.front();
}

}  // namespace screen
