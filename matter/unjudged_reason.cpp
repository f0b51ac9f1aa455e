// The names of the reasons a reading is left unjudged.
#include "matter/unjudged_reason.h"

#include <array>

namespace matter {
namespace {

// In the order of screen::SkipReason.
constexpr std::array<std::string_view, screen::kSkipReasonCount> kNames{
    "not-text",       "not-cp932-text", "broken-quotes", "line-too-long", "missing-column",
    "no-reading",     "missing",        "too-long",      "mixed-script",  "unequal-length",
};

}  // namespace

std::string_view UnjudgedReasonName(screen::SkipReason reason) {
    const auto at = static_cast<std::size_t>(reason);
    return at < kNames.size() ? kNames[at] : std::string_view("unknown");
}

std::string UnjudgedReasonText(std::string_view name, bool padded) {
    for (std::size_t at = 0; at < kNames.size(); ++at) {
        if (kNames[at] == name) {
            return screen::SkipReasonText(static_cast<screen::SkipReason>(at), screen::ReportLanguage::Japanese, padded);
        }
    }
    return std::string(name);
}

}  // namespace matter
