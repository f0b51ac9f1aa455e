// The fields of one register line, tab-separated or RFC 4180 comma-separated.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "screen/register_layout.h"

namespace screen {

// Walks the fields of one line (without its line end) from the first.
// Unquoted fields are views into the line, and so are quoted ones without a
// doubled quote; the rest are written into `unquoted`, which must outlive
// the fields and not be touched meanwhile.
class FieldCursor {
public:
    FieldCursor(std::string_view line, FieldSyntax syntax, std::string& unquoted);

    // The next field; nothing after the last, or once the line turns out to
    // be no CSV record: a quote left open at the line's end (a field with a
    // line break in it), text after a closing quote, or a quote inside an
    // unquoted field.
    std::optional<std::string_view> Next();
    bool Broken() const { return broken_; }

private:
    std::optional<std::string_view> NextQuoted();
    std::optional<std::string_view> Fail();

    std::string_view line_;
    FieldSyntax syntax_;
    std::string& unquoted_;
    std::size_t position_ = 0;
    bool done_ = false;
    bool broken_ = false;
};

}  // namespace screen
