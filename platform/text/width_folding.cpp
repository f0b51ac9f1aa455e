// Folding full-width text to half-width with a table made from ICU at build
// time, so that the program loads no ICU when it starts.
#include "platform/text/width_folding.h"

#include <cstdint>
#include <optional>

#include "platform/text/next_code_point.h"

namespace platform {
namespace {

// A kana joined by a following combining voicing mark into one character
// that folds otherwise than the two apart.
struct JoinedFold {
    UChar32 base;
    UChar32 mark;
    std::string_view folded;
};

#include "platform/text/width_folds.inc"

// U+FFFD, what ill-formed bytes become, as ICU reads them.
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// What the code point folds to, when it is one the folding can change.
const std::string_view* FoldOf(UChar32 c) {
    if (c >= kKanaFirst && c <= kKanaLast) return &kKanaFolds[c - kKanaFirst];
    if (c >= kFullWidthFirst && c <= kFullWidthLast) return &kFullWidthFolds[c - kFullWidthFirst];
    return nullptr;
}

std::optional<std::string_view> JoinedFoldOf(UChar32 base, UChar32 mark) {
    for (const JoinedFold& joined : kJoinedFolds) {
        if (joined.base == base && joined.mark == mark) return joined.folded;
    }
    return std::nullopt;
}

bool NeedsFolding(const char* text, int32_t length) {
    for (int32_t i = 0; i < length;) {
        const UChar32 c = NextCodePoint(text, i, length);
        if (c < 0 || FoldOf(c)) return true;
    }
    return false;
}

}  // namespace

std::string FoldToHalfWidth(std::string_view utf8) {
    // Code points are walked with 32-bit positions; nothing that long is a
    // name.
    if (utf8.size() > static_cast<std::size_t>(INT32_MAX)) return std::string(utf8);
    const char* text = utf8.data();
    const auto length = static_cast<int32_t>(utf8.size());
    if (!NeedsFolding(text, length)) return std::string(utf8);

    std::string folded;
    folded.reserve(utf8.size());
    for (int32_t i = 0; i < length;) {
        const int32_t start = i;
        const UChar32 c = NextCodePoint(text, i, length);
        const std::string_view* fold = c < 0 ? nullptr : FoldOf(c);
        if (c < 0) {
            folded += kReplacement;
        } else if (!fold) {
            folded.append(utf8.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(i - start)));
        } else {
            int32_t afterNext = i;
            const auto joined =
                i < length ? JoinedFoldOf(c, NextCodePoint(text, afterNext, length)) : std::nullopt;
            folded += joined ? *joined : *fold;
            if (joined) i = afterNext;
        }
    }
    return folded;
}

}  // namespace platform
