// The name the engine judges for a name typed in UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace screen {

// The name the engine judges for a name typed in UTF-8: folded to its
// half-width form first when `fold` is set (ガッキー, がっきー → ｶﾞｯｷｰ), then
// in code page 932 and normalised as the window does.
std::string TypedMark(std::string_view utf8, bool fold);

}  // namespace screen
