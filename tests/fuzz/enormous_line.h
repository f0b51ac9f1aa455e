// EnormousLine and AfterLineFeeds: a line around the longest kept, and where to put it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace fuzzing {

// One line of `length` bytes repeating `pattern` (without its CRs and LFs,
// which would make it many lines), with room left for a line break.
inline std::string EnormousLine(std::string_view pattern, std::size_t length) {
    std::string piece;
    for (const char c : pattern) {
        if (c != '\n' && c != '\r') piece += c;
    }
    if (piece.empty()) piece = "A";
    if (length <= piece.size()) return piece.substr(0, length);
    // Doubled, then topped up from its own front: a whole number of pieces
    // long, the line goes on as its front does. Byte by byte a megabyte
    // costs the sanitizers far more than the screen it feeds.
    std::string line;
    line.reserve(length + 2);
    line = piece;
    while (line.size() * 2 <= length) line.append(line);
    line.append(line, 0, length - line.size());
    return line;
}

// Where the line after `lineFeeds` LFs begins, or the end.
inline std::size_t AfterLineFeeds(std::string_view bytes, std::size_t lineFeeds) {
    std::size_t at = 0;
    for (std::size_t seen = 0; seen < lineFeeds; ++seen) {
        const std::size_t lineFeed = bytes.find('\n', at);
        if (lineFeed == std::string_view::npos) return bytes.size();
        at = lineFeed + 1;
    }
    return at;
}

}  // namespace fuzzing
