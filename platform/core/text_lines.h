// TextLines: raw bytes cut into lines at CR LF, LF or a lone CR.
#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A list of text lines cut from raw bytes, as the tables are read: a CR LF
// pair, a lone LF and a lone CR each end a line, the last line needs no
// break, and a NUL byte ends the text. The bytes themselves are kept as they
// are; no encoding is applied.
class TextLines {
public:
    static constexpr std::size_t kAllLines = std::numeric_limits<std::size_t>::max();

    // Gives at most size bytes into the buffer, 0 at the end of the bytes.
    using ByteSource = std::function<std::size_t(char* buffer, std::size_t size)>;

    TextLines() = default;
    explicit TextLines(std::string_view bytes);

    // Reads the file named (relative to the working directory) under a shared
    // lock, closes it, and cuts it. Reading stops at the end of line
    // lineCount - 1, so that a list read for its first lines costs what those
    // lines cost, whatever follows them. Replaces what the list held, keeping
    // its memory for the next load. Fails with EFOpenError when the file
    // cannot be opened or read.
    void LoadFromFile(const std::string& fileName, std::size_t lineCount = kAllLines);

    // The same from any source of bytes; sizeHint is how many it will likely
    // give, so that one read can take them all.
    void Load(const ByteSource& source, std::size_t sizeHint, std::size_t lineCount = kAllLines);

    std::size_t Count() const noexcept { return lines_.size(); }
    // Fails with EListError when the list has no line at that index.
    std::string_view Line(std::size_t index) const;

    // Bytes held for reading, kept between loads.
    std::size_t BufferSize() const noexcept { return buffer_.size(); }

private:
    struct Span {
        std::size_t offset;
        std::size_t length;
    };

    void Cut(std::size_t lineCount, bool atEnd);

    // Only the first used_ bytes hold the text; the rest is room for the
    // next read, so that reusing the list never clears memory again.
    std::string buffer_;
    std::size_t used_ = 0;
    std::vector<Span> lines_;

    // Where cutting stands in the bytes read so far.
    std::size_t scanned_ = 0;
    std::size_t lineStart_ = 0;
    bool afterCr_ = false;  // the last break was a CR at the end of the bytes so far
    bool done_ = false;     // a NUL or the last line wanted was reached
};

}  // namespace platform
