// A piece of a register cut into its lines, each break found once.
#pragma once

#include <cstddef>
#include <string_view>

namespace screen {

// Gives the lines of `text` one by one, without their breaks; CR LF, LF and
// a lone CR each end a line. The next LF and the next CR are each searched
// for with memchr and kept until the cut passes them, so a piece costs one
// scan for each byte whatever its breaks are.
class LineCutter {
public:
    explicit LineCutter(std::string_view text) : text_(text) {}

    // The next line, or false after the last.
    bool Next(std::string_view& line);

private:
    std::size_t Next(char byte, std::size_t& cached) const;

    std::string_view text_;
    std::size_t at_ = 0;
    std::size_t lineFeed_ = kUnsearched;
    std::size_t carriageReturn_ = kUnsearched;
    static constexpr std::size_t kUnsearched = static_cast<std::size_t>(-1);
};

}  // namespace screen
