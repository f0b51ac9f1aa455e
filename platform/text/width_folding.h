// Folding UTF-8 text to the half-width forms the judgement reads (ICU).
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The half-width form of a UTF-8 text, as the judgement reads names: hiragana
// becomes katakana, and full-width katakana, Latin letters and digits become
// their half-width forms (ガッキー and がっきー both become ｶﾞｯｷｰ, ＡＢ１
// becomes AB1). Everything else is left as it is; characters without a
// half-width form (ヰ, ヶ) stay full-width. Bytes that are no valid UTF-8
// come back as U+FFFD. Safe to call from any thread.
std::string FoldToHalfWidth(std::string_view utf8);

}  // namespace platform
