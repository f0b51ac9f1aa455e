// Cutting bytes into table lines, from memory or from a file read only as
// far as the lines wanted.
#include "platform/core/text_lines.h"

#include <algorithm>
#include <cstring>

#include "platform/core/errors.h"
#include "platform/core/locked_file.h"

namespace platform {
namespace {

// The first read takes the whole file when it is no larger than this; past
// it, the buffer doubles as often as the lines wanted need, so a huge file
// costs only what its first lines hold.
constexpr std::size_t kFirstReadLimit = std::size_t{256} << 10;
constexpr std::size_t kSmallestBuffer = 4096;

// The position of the first c in data[from, end), or end.
std::size_t Find(const char* data, std::size_t from, std::size_t end, char c) {
    const void* at = std::memchr(data + from, c, end - from);
    return at ? static_cast<std::size_t>(static_cast<const char*>(at) - data) : end;
}

}  // namespace

TextLines::TextLines(std::string_view bytes) {
    Load(
        [&bytes](char* buffer, std::size_t size) {
            const std::size_t given = std::min(size, bytes.size());
            std::memcpy(buffer, bytes.data(), given);
            bytes.remove_prefix(given);
            return given;
        },
        bytes.size());
}

void TextLines::LoadFromFile(const std::string& fileName, std::size_t lineCount) {
    LockedFile file(fileName);
    Load([&file](char* buffer, std::size_t size) { return file.Read(buffer, size); },
         static_cast<std::size_t>(file.SizeWhenOpened()), lineCount);
}

void TextLines::Load(const ByteSource& source, std::size_t sizeHint, std::size_t lineCount) {
    used_ = scanned_ = lineStart_ = 0;
    afterCr_ = done_ = false;
    lines_.clear();
    // One byte more than the hint, so that a file read whole fits without
    // growing the buffer before the read that finds its end.
    const std::size_t firstRead = std::min(sizeHint, kFirstReadLimit) + 1;
    if (buffer_.size() < firstRead) buffer_.resize(std::max(firstRead, kSmallestBuffer));
    while (!done_) {
        if (used_ == buffer_.size()) buffer_.resize(buffer_.size() * 2);
        const std::size_t got = source(buffer_.data() + used_, buffer_.size() - used_);
        used_ += got;
        Cut(lineCount, got == 0);
    }
}

// Cuts the lines that the bytes read since the last call complete, with
// memchr: a table line is long and its breaks are few.
void TextLines::Cut(std::size_t lineCount, bool atEnd) {
    const char* data = buffer_.data();
    std::size_t next = scanned_;
    if (afterCr_ && next < used_) {
        // The CR ended the bytes of the last read; an LF now is its pair.
        afterCr_ = false;
        if (data[next] == '\n') lineStart_ = ++next;
    }
    const std::size_t end = Find(data, next, used_, '\0');
    std::size_t cr = Find(data, next, end, '\r');
    std::size_t lf = Find(data, next, end, '\n');
    while (lines_.size() < lineCount) {
        const std::size_t lineEnd = std::min(cr, lf);
        if (lineEnd == end) break;
        lines_.push_back({lineStart_, lineEnd - lineStart_});
        next = lineEnd + 1;
        if (data[lineEnd] == '\r') {
            if (next < end && data[next] == '\n') ++next;
            else if (next == used_) afterCr_ = true;
        }
        lineStart_ = next;
        if (cr < next) cr = Find(data, next, end, '\r');
        if (lf < next) lf = Find(data, next, end, '\n');
    }
    scanned_ = end;
    if (lines_.size() >= lineCount) {
        done_ = true;
    } else if (end < used_ || atEnd) {
        // A NUL, or the end of the bytes: what is left is the last line.
        if (lineStart_ < end) lines_.push_back({lineStart_, end - lineStart_});
        done_ = true;
    }
}

std::string_view TextLines::Line(std::size_t index) const {
    if (index >= lines_.size()) throw EListError();
    const Span span = lines_[index];
    return std::string_view(buffer_).substr(span.offset, span.length);
}

}  // namespace platform
