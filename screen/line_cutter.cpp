// A piece of a register cut into its lines.
#include "screen/line_cutter.h"

#include <algorithm>
#include <bit>

#include "screen/byte_mask.h"

namespace screen {

LineCutter::LineCutter(std::string_view text) : text_(text) { Load(0); }

void LineCutter::Load(std::size_t from) {
    block_ = from;
    breaks_ = MaskOf(text_.data() + from, std::min(kMaskBytes, text_.size() - from), '\n', '\r');
}

std::size_t LineCutter::NextBreak() {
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

bool LineCutter::Next(std::string_view& line) {
    if (at_ >= text_.size()) return false;
    const std::size_t end = NextBreak();
    line = text_.substr(at_, end - at_);
    const bool crLf = end + 1 < text_.size() && text_[end] == '\r' && text_[end + 1] == '\n';
    at_ = std::min(text_.size(), end + (crLf ? 2 : 1));
    return true;
}

}  // namespace screen
