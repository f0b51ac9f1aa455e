// What each skip reason stands for and how users read it.
#include "screen/skip_reason.h"

#include "platform/text/cp932_text.h"

namespace screen {
namespace {

std::string RefusalText(engine::MarkRejection rejection) {
    return platform::Cp932ToUtf8(engine::RejectionText(rejection));
}

}  // namespace

std::uint64_t SkippedTotal(const SkipCounts& counts) {
    std::uint64_t total = 0;
    for (const std::uint64_t count : counts) total += count;
    return total;
}

SkipReason SkipReasonFor(engine::MarkRejection rejection) {
    switch (rejection) {
        case engine::MarkRejection::Missing: return SkipReason::Missing;
        case engine::MarkRejection::TooLong: return SkipReason::TooLong;
        case engine::MarkRejection::MixedScript: return SkipReason::MixedScript;
        case engine::MarkRejection::UnequalLength: return SkipReason::UnequalLength;
    }
    return SkipReason::Missing;
}

std::string SkipReasonText(SkipReason reason) {
    switch (reason) {
        case SkipReason::NotText: return "not UTF-8 text";
        case SkipReason::NotCp932Text: return "not code page 932 text";
        case SkipReason::BrokenQuotes: return "quotes that make no CSV record (a line break inside a field?)";
        case SkipReason::LineTooLong: return "line longer than 1 MiB";
        case SkipReason::MissingColumn: return "a chosen column missing";
        case SkipReason::NoReading: return "no reading";
        case SkipReason::Missing: return RefusalText(engine::MarkRejection::Missing);
        case SkipReason::TooLong: return RefusalText(engine::MarkRejection::TooLong);
        case SkipReason::MixedScript: return RefusalText(engine::MarkRejection::MixedScript);
        case SkipReason::UnequalLength: return RefusalText(engine::MarkRejection::UnequalLength);
    }
    return {};
}

}  // namespace screen
