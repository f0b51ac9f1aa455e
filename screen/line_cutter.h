// A piece of a register cut into its lines, each break found once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace screen {

// Gives the lines of `text` one by one, without their breaks; CR LF, LF and
// a lone CR each end a line. The breaks are found 64 bytes at a time, LF and
// CR together, and kept as a bit mask until the cut passes them, so a piece
// costs one scan for each byte whatever its breaks are, and a short line no
// search of its own.
class LineCutter {
public:
    explicit LineCutter(std::string_view text);

    // The next line, or false after the last.
    bool Next(std::string_view& line);

private:
    // Where the next break at or after the cut stands, or the text's end.
    std::size_t NextBreak();
    void Load(std::size_t from);

    std::string_view text_;
    std::size_t at_ = 0;
    std::size_t block_ = 0;     // where the 64 bytes of `breaks_` begin
    std::uint64_t breaks_ = 0;  // bit i: a CR or LF at block_ + i
};

}  // namespace screen
