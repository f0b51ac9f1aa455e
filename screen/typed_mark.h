// The name the engine judges for a name typed in UTF-8.
#pragma once

#include <string>
#include <string_view>

#include "engine/mark_check.h"
#include "screen/soundless_characters.h"

namespace screen {

// A name as the engine judges it, and whether it holds stand-ins for
// characters code page 932 has not (or for bytes that were no UTF-8).
struct TypedMark {
    std::string mark;
    engine::MarkText text = engine::MarkText::Whole;
};

// The name the engine judges for a name typed in UTF-8: when `fold` is set,
// without the characters that carry no sound (シラ"ウメ", シラ・ウメ →
// シラウメ; the digits too, unless kept) and folded to its half-width form
// (ガッキー, がっきー → ｶﾞｯｷｰ) first; then in code page 932 and normalised
// as the window does.
TypedMark TypeMark(std::string_view utf8, bool fold, Digits digits = Digits::Dropped);

// The stand-ins of either name keep both from being judged.
engine::MarkText TextOfBoth(const TypedMark& mark1, const TypedMark& mark2);

}  // namespace screen
