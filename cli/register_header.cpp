// Peeking at a register's first line and reading it as the header row.
#include "cli/register_header.h"

#include "platform/text/cp932_text.h"
#include "screen/register_line.h"
#include "screen/register_record.h"

namespace cli {
namespace {

// Gathers the register's raw first bytes block by block, then cuts the first line out of them and
// turns it into UTF-8. PeekFirstLine leaves length and encoding unjudged; HeaderText decides both
// from the same bytes.
constexpr std::size_t kPeekBytes = 4096;

}  // namespace

bool PeekFirstLine(RegisterInput& input, std::string& peeked, std::string& error) {
    // The limit itself still passes, so 16 full blocks (65536 bytes) without a break lead to a
    // 17th. That surplus lets HeaderText tell a header that is too long from one exactly at the
    // limit.
    while (peeked.find_first_of("\r\n") == std::string::npos && peeked.size() <= kLongestHeader) {
        const RegisterInput::Read read = input.AppendTo(peeked, kPeekBytes, error);
        if (read == RegisterInput::Read::Failed) return false;
        if (read == RegisterInput::Read::End) break;
    }
    return true;
}

std::string HeaderProblemText(HeaderProblem problem) {
    if (problem == HeaderProblem::TooLong) {
        return "the header row is longer than " + std::to_string(kLongestHeader / 1024) + " KiB";
    }
    return "the header row is no code page 932 text";
}

std::variant<std::string, HeaderProblem> HeaderText(std::string_view peeked, screen::TextEncoding encoding) {
    if (encoding == screen::TextEncoding::Utf8) peeked = screen::WithoutByteOrderMark(peeked);
    const std::string_view line = screen::WithoutLineEnd(peeked.substr(0, screen::FirstLineLength(peeked)));
    // Measured in the register's own bytes, before conversion; the UTF-8 text of a code page 932
    // header can be longer.
    if (line.size() > kLongestHeader) return HeaderProblem::TooLong;
    if (encoding == screen::TextEncoding::Utf8) return std::string(line);
    std::optional<std::string> converted = platform::Cp932TextToUtf8(line);
    if (!converted) return HeaderProblem::NotCp932Text;
    return std::move(*converted);
}

}  // namespace cli
