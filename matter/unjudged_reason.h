// Why a run left a reading unjudged, by the name the matter file keeps it
// under and in the report's words.
#pragma once

#include <string>
#include <string_view>

#include "screen/skip_reason.h"

namespace matter {

// The first readings left unjudged that a run keeps of each candidate,
// listed in the reports; the others are counted. As many as the screening
// window lists, so that a register of many faulty lines makes no huge matter.
inline constexpr std::size_t kUnjudgedListed = 1000;

// "not-text", "too-long", …: names that stay when the reasons are reordered.
std::string_view UnjudgedReasonName(screen::SkipReason reason);

// The reason a name stands for in Japanese, as the screen's page words it
// (`padded`: the run mended lengths); a name this version does not know is
// given as it is.
std::string UnjudgedReasonText(std::string_view name, bool padded);

}  // namespace matter
