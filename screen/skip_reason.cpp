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

std::string SkipReasonText(SkipReason reason, ReportLanguage language) {
    const bool english = language == ReportLanguage::English;
    switch (reason) {
        case SkipReason::NotText: return english ? "not UTF-8 text" : "UTF-8 の文字でない行";
        case SkipReason::NotCp932Text: return english ? "not code page 932 text" : "シフトJIS（CP932）の文字でない行";
        case SkipReason::BrokenQuotes:
            return english ? "quotes that make no CSV record (a line break inside a field?)"
                           : "CSV の引用符が閉じていない行（欄の中の改行？）";
        case SkipReason::LineTooLong: return english ? "line longer than 1 MiB" : "1 MiB を超える行";
        case SkipReason::MissingColumn: return english ? "a chosen column missing" : "指定した列がない行";
        case SkipReason::NoReading: return english ? "no reading" : "称呼がない行";
        case SkipReason::Missing: return RefusalText(engine::MarkRejection::Missing);
        case SkipReason::TooLong: return RefusalText(engine::MarkRejection::TooLong);
        case SkipReason::MixedScript: return RefusalText(engine::MarkRejection::MixedScript);
        case SkipReason::UnequalLength: return RefusalText(engine::MarkRejection::UnequalLength);
    }
    return {};
}

}  // namespace screen
