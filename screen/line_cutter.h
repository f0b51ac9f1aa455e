// A piece of a register cut into its lines, each break and tab found once.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "screen/byte_mask.h"
#include "screen/cut_line.h"

namespace screen {

// Gives the lines of `text` one by one, without their breaks; CR LF, LF and
// a lone CR each end a line. Breaks, tabs and NULs are found 64 bytes at a
// time, in one mask of the low control bytes kept until the cut passes
// them, so a piece costs one scan for each byte whatever its lines are, a
// short line no search of its own, and its record no second scan. Inline:
// it runs once a line.
class LineCutter {
public:
    explicit LineCutter(std::string_view text) : text_(text), marks_(Marks(0)) {}

    // The next line, or false after the last.
    bool Next(CutLine& line) {
        if (at_ >= text_.size()) return false;
        // Kept in registers while the line is walked; `line` might alias them.
        std::uint64_t marks = marks_;
        std::size_t block = block_;
        std::size_t tabs = 0;
        bool holdsNul = false;
        std::size_t end = text_.size();
        std::size_t next = end;
        for (;;) {
            if (marks == 0) {
                block += kMaskBytes;
                if (block >= text_.size()) break;  // the text's end ends the line
                marks = Marks(block);
                continue;
            }
            const std::size_t at = block + static_cast<std::size_t>(std::countr_zero(marks));
            marks &= marks - 1;
            const char byte = text_[at];
            if (byte == '\t') {
                if (tabs < CutLine::kTabsKept) line.tabAt[tabs] = at - at_;
                ++tabs;
            } else if (byte == '\n') {
                end = at;
                next = at + 1;
                break;
            } else if (byte == '\r') {
                end = at;
                next = at + 1;
                if (next < text_.size() && text_[next] == '\n') {
                    ++next;
                    // The LF's mark is the next one, unless it opens the next block.
                    if (next <= block + kMaskBytes) marks &= marks - 1;
                }
                break;
            } else if (byte == '\0') {
                holdsNul = true;
            }  // another control byte belongs to the field
        }
        line.text = std::string_view(text_.data() + at_, end - at_);
        line.cut = true;
        line.holdsNul = holdsNul;
        line.tabs = tabs;
        at_ = next;
        marks_ = marks;
        block_ = block;
        return true;
    }

private:
    // The marks of the 64 bytes from `from`, but for an LF before the next
    // line that belongs to a CR LF at the end of the block before.
    std::uint64_t Marks(std::size_t from) const {
        const std::uint64_t marks = LowBytesMask(text_.data() + from, std::min(kMaskBytes, text_.size() - from));
        return at_ > from ? marks & (~std::uint64_t{0} << (at_ - from)) : marks;
    }

    std::string_view text_;
    std::size_t at_ = 0;        // where the next line begins
    std::size_t block_ = 0;     // where the 64 bytes of `marks_` begin
    std::uint64_t marks_ = 0;   // bit i: a low byte at block_ + i not yet passed
};

}  // namespace screen
