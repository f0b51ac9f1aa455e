// A piece of a register cut into its lines, each break found once.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "screen/byte_mask.h"

namespace screen {

// Gives the lines of `text` one by one, without their breaks; CR LF, LF and
// a lone CR each end a line. The breaks are found 64 bytes at a time, LF and
// CR together, and kept as a bit mask until the cut passes them, so a piece
// costs one scan for each byte whatever its breaks are, and a short line no
// search of its own. Inline: it runs once a line.
class LineCutter {
public:
    explicit LineCutter(std::string_view text) : text_(text) { Load(0); }

    // The next line, or false after the last.
    bool Next(std::string_view& line) {
        if (at_ >= text_.size()) return false;
        const std::size_t end = NextBreak();
        line = text_.substr(at_, end - at_);
        const bool crLf = end + 1 < text_.size() && text_[end] == '\r' && text_[end + 1] == '\n';
        at_ = std::min(text_.size(), end + (crLf ? 2 : 1));
        return true;
    }

private:
    // Where the next break at or after the cut stands, or the text's end.
    std::size_t NextBreak() {
        for (;;) {
            // The cut may stand before a block loaded past a long line.
            const std::size_t skipped = at_ > block_ ? at_ - block_ : 0;
            if (skipped < kMaskBytes) {
                const std::uint64_t ahead = breaks_ & (~std::uint64_t{0} << skipped);
                if (ahead != 0) return block_ + static_cast<std::size_t>(std::countr_zero(ahead));
            }
            // No break between the cut and the block's end.
            const std::size_t from = std::max(at_, block_ + kMaskBytes);
            if (from >= text_.size()) return text_.size();
            Load(from);
        }
    }

    void Load(std::size_t from) {
        block_ = from;
        breaks_ = MaskOf(text_.data() + from, std::min(kMaskBytes, text_.size() - from), '\n', '\r');
    }

    std::string_view text_;
    std::size_t at_ = 0;
    std::size_t block_ = 0;     // where the 64 bytes of `breaks_` begin
    std::uint64_t breaks_ = 0;  // bit i: a CR or LF at block_ + i
};

}  // namespace screen
