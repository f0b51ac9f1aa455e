#include "screen/skip_reason.h"

#include "platform/text/cp932_text.h"

namespace screen {
namespace {

// The rejections follow Missing in the order of their numbers.
constexpr int kFirstRejection = static_cast<int>(SkipReason::Missing);
constexpr int kMissingNumber = static_cast<int>(engine::MarkRejection::Missing);

}  // namespace

SkipReason SkipReasonFor(engine::MarkRejection rejection) {
    return static_cast<SkipReason>(kFirstRejection + static_cast<int>(rejection) - kMissingNumber);
}

std::string SkipReasonText(SkipReason reason) {
    switch (reason) {
        case SkipReason::NotText: return "not UTF-8 text";
        case SkipReason::LineTooLong: return "line longer than 1 MiB";
        case SkipReason::NoReading: return "no reading";
        default: break;
    }
    const auto rejection = static_cast<engine::MarkRejection>(
        static_cast<int>(reason) - kFirstRejection + kMissingNumber);
    return platform::Cp932ToUtf8(engine::RejectionText(rejection));
}

}  // namespace screen
