// A piece of a register cut into its lines, each break and field separator found once.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "screen/read/byte_mask.h"
#include "screen/read/cut_line.h"
#include "screen/read/delimited_fields.h"

namespace screen {

// Gives the lines of `text` one by one, without their breaks; CR LF, LF and
// a lone CR each end a line. Breaks, field separators (tabs, or a CSV
// line's commas), NULs and a CSV line's quotes are found 64 bytes at a
// time, in one mask kept until the cut passes them, so a piece costs one
// scan for each byte whatever its lines are, a short line no search of its
// own, and its record no second scan. Inline: it runs once a line.
class LineCutter {
public:
    explicit LineCutter(std::string_view text, FieldSyntax syntax = FieldSyntax::Tsv)
        : text_(text), csv_(syntax == FieldSyntax::Csv), separator_(csv_ ? ',' : '\t'), marks_(Marks(0)) {}

    // The next line, or false after the last.
    bool Next(CutLine& line) {
        if (at_ >= text_.size()) return false;
        // Kept in registers while the line is walked; `line` might alias them.
        const char* const bytes = text_.data();
        const std::size_t size = text_.size();
        const std::size_t start = at_;
        const char separator = separator_;
        std::uint64_t marks = marks_;
        std::size_t block = block_;
        std::size_t separators = 0;
        bool holdsNul = false;
        bool holdsQuote = false;
        std::size_t end = size;
        std::size_t next = end;
        for (;;) {
            if (marks == 0) {
                block += kMaskBytes;
                if (block >= size) break;  // the text's end ends the line
                marks = Marks(block);
                continue;
            }
            const std::size_t at = block + static_cast<std::size_t>(std::countr_zero(marks));
            marks &= marks - 1;
            const char byte = bytes[at];
            if (byte == separator) {
                if (separators < CutLine::kSeparatorsKept) line.separatorAt[separators] = at - start;
                ++separators;
            } else if (byte == '\n') {
                end = at;
                next = at + 1;
                break;
            } else if (byte == '\r') {
                end = at;
                next = at + 1;
                if (next < size && bytes[next] == '\n') {
                    ++next;
                    // The LF's mark is the next one, unless it opens the next block.
                    if (next <= block + kMaskBytes) marks &= marks - 1;
                }
                break;
            } else if (byte == '\0') {
                holdsNul = true;
            } else if (byte == '"') {  // marked in CSV alone
                holdsQuote = true;
            }  // a tab in CSV, or another control byte, belongs to the field
        }
        line.text = std::string_view(bytes + start, end - start);
        line.cut = true;
        line.holdsNul = holdsNul;
        line.holdsQuote = holdsQuote;
        line.separators = separators;
        at_ = next;
        marks_ = marks;
        block_ = block;
        return true;
    }

private:
    // The marks of the 64 bytes from `from`, but for an LF before the next
    // line that belongs to a CR LF at the end of the block before.
    std::uint64_t Marks(std::size_t from) const {
        const char* bytes = text_.data() + from;
        const std::size_t size = std::min(kMaskBytes, text_.size() - from);
        const std::uint64_t marks = csv_ ? MarkedBytes<true>(bytes, size, ',', '"') : LowBytesMask(bytes, size);
        return at_ > from ? marks & (~std::uint64_t{0} << (at_ - from)) : marks;
    }

    std::string_view text_;
    bool csv_;
    char separator_;
    std::size_t at_ = 0;        // where the next line begins
    std::size_t block_ = 0;     // where the 64 bytes of `marks_` begin
    std::uint64_t marks_ = 0;   // bit i: a low byte at block_ + i not yet passed
};

}  // namespace screen
