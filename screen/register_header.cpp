// Peeking at a register's first line and reading it as the header row.
#include "screen/register_header.h"

#include "platform/text/cp932_text.h"
#include "screen/register_line.h"
#include "screen/register_record.h"
#include "screen/register_source.h"

namespace screen {

// Turns a register's layout, with its header row where it has one, into column numbers.
// ChooseColumns peeks at the first line, HeaderText makes it one UTF-8 line without byte order
// mark or line end, and ResolveColumns finds the columns in it. Without a header nothing is peeked
// and an empty text is passed on.
std::optional<std::string> HeaderText(std::string_view peeked, TextEncoding encoding) {
    if (encoding == TextEncoding::Utf8) peeked = WithoutByteOrderMark(peeked);
    const std::string_view line = WithoutLineEnd(peeked.substr(0, FirstLineLength(peeked)));
    if (line.size() > kLongestHeader) return std::nullopt;
    if (encoding == TextEncoding::Cp932) return platform::Cp932TextToUtf8(line);
    return std::string(line);
}

std::variant<RecordColumns, ColumnFailure> ChooseColumns(const RegisterLayout& layout, RegisterSource& source) {
    std::string header;
    if (layout.header) {
        std::string error;
        const std::optional<std::string_view> peeked = source.PeekFirstLine(kLongestHeader, error);
        // The flag is true only here, where the source cannot be read; a faulty header or column
        // choice gives false.
        if (!peeked) return ColumnFailure{true, error};
        std::optional<std::string> text = HeaderText(*peeked, layout.encoding);
        if (!text) return ColumnFailure{false, "the header row is longer than 64 KiB or is no code page 932 text"};
        header = std::move(*text);
    }
    auto resolved = ResolveColumns(layout, header);
    if (auto* problem = std::get_if<std::string>(&resolved)) return ColumnFailure{false, std::move(*problem)};
    return std::get<RecordColumns>(resolved);
}

}  // namespace screen
