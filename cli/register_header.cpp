// Peeking at a register's first line and reading it as the header row.
#include "cli/register_header.h"

#include "platform/text/cp932_text.h"
#include "screen/register_line.h"
#include "screen/register_record.h"

namespace cli {
namespace {

constexpr std::size_t kPeekBytes = 4096;

}  // namespace

bool PeekFirstLine(RegisterInput& input, std::string& peeked, std::string& error) {
    while (peeked.find_first_of("\r\n") == std::string::npos && peeked.size() <= kLongestHeader) {
        const std::size_t start = peeked.size();
        peeked.resize(start + kPeekBytes);
        std::size_t filled = 0;
        const RegisterInput::Read read = input.ReadInto(peeked.data() + start, kPeekBytes, filled, error);
        peeked.resize(start + filled);
        if (read == RegisterInput::Read::Failed) return false;
        if (read == RegisterInput::Read::End) break;
    }
    return true;
}

std::optional<std::string> HeaderText(std::string_view peeked, screen::TextEncoding encoding) {
    if (encoding == screen::TextEncoding::Utf8) peeked = screen::WithoutByteOrderMark(peeked);
    const std::string_view line = screen::WithoutLineEnd(peeked.substr(0, screen::FirstLineLength(peeked)));
    if (line.size() > kLongestHeader) return std::nullopt;
    if (encoding == screen::TextEncoding::Cp932) return platform::Cp932TextToUtf8(line);
    return std::string(line);
}

}  // namespace cli
