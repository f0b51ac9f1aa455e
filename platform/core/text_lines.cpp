// TextLines: raw bytes cut into lines at CR LF, LF or a lone CR.
#include "platform/core/text_lines.h"

#include <algorithm>
#include <utility>

#include "platform/core/errors.h"
#include "platform/core/file_bytes.h"

namespace platform {

TextLines::TextLines(std::string bytes) : bytes_(std::move(bytes)) {
    // Without a NUL, find gives npos, and the minimum falls back to the full size.
    const std::size_t end = std::min(bytes_.find('\0'), bytes_.size());
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < end) {
        const char c = bytes_[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        lines_.push_back({start, i - start});
        // "a\r\nb" gives the spans {0,1} and {3,1}; "\n\r" counts as two breaks with an empty line
        // between.
        i += (c == '\r' && i + 1 < end && bytes_[i + 1] == '\n') ? 2u : 1u;
        start = i;
    }
    // Only an unfinished last line is left here: "a\n" gives one line, and empty text none.
    if (start < end) lines_.push_back({start, end - start});
}

TextLines TextLines::LoadFromFile(const std::string& fileName) {
    return TextLines(ReadFileBytes(fileName));
}

std::string_view TextLines::Line(std::size_t index) const {
    if (index >= lines_.size()) throw EListError();
    const Span span = lines_[index];
    // The view points into bytes_, so it must not outlive this object.
    return std::string_view(bytes_).substr(span.offset, span.length);
}

}  // namespace platform
