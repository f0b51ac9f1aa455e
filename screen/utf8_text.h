// Whether bytes are text the screen can judge: well-formed UTF-8 without NUL.
#pragma once

#include <string_view>

namespace screen {

bool IsUtf8TextWithoutNul(std::string_view text);

}  // namespace screen
