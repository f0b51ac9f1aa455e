// TextLines: raw bytes cut into lines at CR LF, LF or a lone CR.
#pragma once

#include <cstddef>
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
    TextLines() = default;
    explicit TextLines(std::string bytes);

    // Reads the whole file named (relative to the working directory), then
    // cuts it. Fails with EFOpenError when it cannot be opened or read.
    static TextLines LoadFromFile(const std::string& fileName);

    std::size_t Count() const noexcept { return lines_.size(); }
    // Fails with EListError when the list has no line at that index.
    std::string_view Line(std::size_t index) const;

private:
    struct Span {
        std::size_t offset;
        std::size_t length;
    };

    std::string bytes_;
    std::vector<Span> lines_;
};

}  // namespace platform
