// Register lines: their ends, and the check of the text they hold.
#include "screen/read/register_line.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/text/next_code_point.h"

namespace screen {

bool IsUtf8TextWithoutNulScanned(std::string_view text) {
    // Eight bytes at a time first: ids are mostly ASCII.
    std::size_t ascii = 0;
    while (ascii + 8 <= text.size() && IsAsciiWordWithoutNul(text.data() + ascii)) ascii += 8;
    const auto length = static_cast<int32_t>(text.size());
    for (auto i = static_cast<int32_t>(ascii); i < length;) {
        const auto byte = static_cast<unsigned char>(text[static_cast<std::size_t>(i)]);
        if (byte >= 0x01 && byte < 0x80) {
            ++i;
            continue;
        }
        const UChar32 c = platform::NextCodePoint(text.data(), i, length);
        if (c <= 0) return false;  // ill-formed (negative) or NUL
    }
    return true;
}

std::size_t FirstLineLength(std::string_view text) {
    // Window by window, so that a text of lone CRs is not scanned to its end
    // for an LF at every line.
    constexpr std::size_t kWindow = 4096;
    for (std::size_t from = 0; from < text.size(); from += kWindow) {
        const std::size_t size = std::min(kWindow, text.size() - from);
        const char* window = text.data() + from;
        const auto* lineFeed = static_cast<const char*>(std::memchr(window, '\n', size));
        const std::size_t searched = lineFeed ? static_cast<std::size_t>(lineFeed - window) : size;
        if (const auto* cr = static_cast<const char*>(std::memchr(window, '\r', searched))) {
            const std::size_t at = from + static_cast<std::size_t>(cr - window);
            return at + (at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1);
        }
        if (lineFeed) return from + searched + 1;
    }
    return text.size();
}

std::size_t CompleteLinesLength(std::string_view text) {
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    if (text.empty()) return 0;
    // Each break searched for on its own with memrchr: the text may be a
    // long line carried over from block to block.
    const auto* lineFeed = static_cast<const char*>(::memrchr(text.data(), '\n', text.size()));
    const char* from = lineFeed ? lineFeed + 1 : text.data();
    const auto* cr = static_cast<const char*>(::memrchr(from, '\r', static_cast<std::size_t>(text.data() + text.size() - from)));
    const char* last = cr ? cr : lineFeed;
    return last ? static_cast<std::size_t>(last - text.data()) + 1 : 0;
}

std::string_view WithoutLineEnd(std::string_view line) {
    if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

}  // namespace screen
