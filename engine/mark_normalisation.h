// Normalising a typed name: capitals, and the small kana that fold.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// The name the engine works on: Latin small letters become capitals, and the
// small kana ｯ and ｩ become the full letters ﾂ and ｳ. Byte by byte, so the
// result always has the length of the typed text.
std::string NormaliseMark(std::string_view typed);

}  // namespace engine
