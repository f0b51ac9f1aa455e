// A piece of a register cut into its lines.
#include "screen/line_cutter.h"

#include <algorithm>
#include <cstring>

namespace screen {

std::size_t LineCutter::Next(char byte, std::size_t& cached) const {
    if (cached == kUnsearched || cached < at_) {
        const void* found = std::memchr(text_.data() + at_, byte, text_.size() - at_);
        cached = found ? static_cast<std::size_t>(static_cast<const char*>(found) - text_.data()) : text_.size();
    }
    return cached;
}

bool LineCutter::Next(std::string_view& line) {
    if (at_ >= text_.size()) return false;
    const std::size_t end = std::min(Next('\n', lineFeed_), Next('\r', carriageReturn_));
    line = text_.substr(at_, end - at_);
    const bool crLf = end + 1 < text_.size() && text_[end] == '\r' && text_[end + 1] == '\n';
    at_ = std::min(text_.size(), end + (crLf ? 2 : 1));
    return true;
}

}  // namespace screen
