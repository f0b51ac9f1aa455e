// K(): test names written readably as code page 932 bytes.
#pragma once

#include <string>
#include <string_view>

#include "platform/text/cp932_text.h"

namespace testing_support {

// Lets tests write names readably: K("ｷﾞｬ") is the code page 932 bytes.
inline std::string K(std::string_view utf8) { return platform::Utf8ToCp932(utf8); }

}  // namespace testing_support
