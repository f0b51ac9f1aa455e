// Peeking at a register's first line and reading it as the header row.
#include "screen/read/register_header.h"

#include "platform/text/cp932_text.h"
#include "screen/read/register_line.h"
#include "screen/read/register_record.h"
#include "screen/register_source.h"

namespace screen {

// ChooseColumns peeks at the first line when the layout has a header, has HeaderText turn it into
// UTF-8, and passes it to ResolveColumns. Each step that fails returns at once with a
// ColumnFailure, whose flag is true only when the peek itself failed.
std::string HeaderProblemText(HeaderProblem problem) {
    if (problem == HeaderProblem::TooLong) {
        return "the header row is longer than " + std::to_string(kLongestHeader / 1024) + " KiB";
    }
    return "the header row is no code page 932 text";
}

std::variant<std::string, HeaderProblem> HeaderText(std::string_view peeked, TextEncoding encoding) {
    // The mark goes first, so that it neither counts towards the length nor becomes part of the
    // first column's name.
    if (encoding == TextEncoding::Utf8) peeked = WithoutByteOrderMark(peeked);
    const std::string_view line = WithoutLineEnd(peeked.substr(0, FirstLineLength(peeked)));
    // Counted in bytes as they stand in the register, before conversion and without the line end;
    // exactly 65536 still pass.
    if (line.size() > kLongestHeader) return HeaderProblem::TooLong;
    if (encoding == TextEncoding::Utf8) return std::string(line);
    std::optional<std::string> converted = platform::Cp932TextToUtf8(line);
    if (!converted) return HeaderProblem::NotCp932Text;
    return std::move(*converted);
}

std::variant<RecordColumns, ColumnFailure> ChooseColumns(const RegisterLayout& layout, RegisterSource& source) {
    std::string header;
    if (layout.header) {
        std::string error;
        const std::optional<std::string_view> peeked = source.PeekFirstLine(kLongestHeader, error);
        if (!peeked) return ColumnFailure{true, error};
        std::variant<std::string, HeaderProblem> text = HeaderText(*peeked, layout.encoding);
        if (const auto* problem = std::get_if<HeaderProblem>(&text)) {
            return ColumnFailure{false, HeaderProblemText(*problem)};
        }
        header = std::move(std::get<std::string>(text));
    }
    // Without a header row the text is still empty here, and the columns have to come from the
    // layout alone.
    auto resolved = ResolveColumns(layout, header);
    if (auto* problem = std::get_if<std::string>(&resolved)) return ColumnFailure{false, std::move(*problem)};
    return std::get<RecordColumns>(resolved);
}

}  // namespace screen
