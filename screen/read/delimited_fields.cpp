// Cutting a register line into its fields.
#include "screen/read/delimited_fields.h"

namespace screen {
namespace {

// Next walks the line from position_, cutting plain fields at the separator and leaving a CSV
// field that opens with a quote to NextQuoted. Both either move position_ just past the separator
// or set done_ at the line's end. A line that is no CSV record ends in Fail, so after an empty
// result Broken tells a bad line from a finished one.
constexpr char kQuote = '"';

}  // namespace

FieldCursor::FieldCursor(std::string_view line, FieldSyntax syntax, std::string& unquoted)
    : line_(line), syntax_(syntax), unquoted_(unquoted) {
    // Unquoting never lengthens a field, so this much keeps every view into
    // the buffer valid.
    unquoted_.clear();
    if (syntax_ == FieldSyntax::Csv) unquoted_.reserve(line_.size());
}

std::optional<std::string_view> FieldCursor::Next() {
    if (done_) return std::nullopt;
    const bool csv = syntax_ == FieldSyntax::Csv;
    if (csv && position_ < line_.size() && line_[position_] == kQuote) return NextQuoted();
    const std::size_t end = line_.find(csv ? ',' : '\t', position_);
    const std::string_view field = line_.substr(position_, end == std::string_view::npos ? line_.npos : end - position_);
    if (csv && field.find(kQuote) != std::string_view::npos) return Fail();
    // A separator at the line's very end leaves done_ unset, so the next call still gives an empty
    // last field: "a," yields "a", then an empty one.
    if (end == std::string_view::npos) done_ = true;
    else position_ = end + 1;
    return field;
}

std::optional<std::string_view> FieldCursor::NextQuoted() {
    const std::size_t open = position_ + 1;
    bool doubled = false;
    std::size_t close = open;
    // The step of two passes both halves of a doubled quote, so the second is never taken for the
    // closing one.
    for (;; close += 2) {
        close = line_.find(kQuote, close);
        if (close == std::string_view::npos) return Fail();
        if (close + 1 >= line_.size() || line_[close + 1] != kQuote) break;
        doubled = true;
    }
    const std::size_t after = close + 1;
    if (after < line_.size() && line_[after] != ',') return Fail();
    if (after >= line_.size()) done_ = true;
    else position_ = after + 1;

    const std::string_view inside = line_.substr(open, close - open);
    if (!doubled) return inside;
    // Earlier unquoted fields of the line stay in front; the new one is appended from here.
    const std::size_t start = unquoted_.size();
    for (std::size_t i = 0; i < inside.size(); ++i) {
        unquoted_ += inside[i];
        if (inside[i] == kQuote) ++i;  // the second of a doubled quote
    }
    return std::string_view(unquoted_).substr(start);
}

std::optional<std::string_view> FieldCursor::Fail() {
    done_ = true;
    broken_ = true;
    return std::nullopt;
}

}  // namespace screen
