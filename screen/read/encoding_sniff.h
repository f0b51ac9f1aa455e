// What the first bytes of a register say of its encoding, and how sure that is.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "screen/register_layout.h"

namespace screen {

struct EncodingSniff {
    // Nothing when the bytes cannot tell: nothing but NUL bytes (a sparse
    // file), or no line that is text in either encoding.
    std::optional<TextEncoding> encoding;
    // Lines (not empty, NUL bytes aside) that are not text in each
    // encoding; both 0 when the bytes are text throughout in the one found.
    std::uint64_t notUtf8 = 0;
    std::uint64_t notCp932 = 0;
    std::uint64_t lines = 0;
    bool onlyNul = false;  // not one byte besides NUL bytes
};

// UTF-8 when the bytes are UTF-8 throughout, else code page 932 when they
// are that; else the encoding in which more of their lines are text (a
// broken double byte in one line does not make a code page 932 file none),
// unless no line is text in either. NUL bytes say nothing either way and
// are passed over.
EncodingSniff SniffEncoding(std::string_view text);

}  // namespace screen
