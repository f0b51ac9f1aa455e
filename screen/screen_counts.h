// What a screen counted for each candidate: readings judged and similar,
// lines skipped and why, and what stopped it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "screen/skip_reason.h"

namespace screen {

struct SkippedLine {
    std::uint64_t line = 0;
    SkipReason reason = SkipReason::NotText;
    // The line's id and reading as read (UTF-8, at most kShownSkippedText
    // bytes each, cut between characters); empty for a line that gave no
    // record.
    std::string id;
    std::string reading;
};

// What a skipped line keeps of its id and of its reading, at most.
inline constexpr std::size_t kShownSkippedText = 64;

// A table lookup that failed while judging a line; the message is code page
// 932 text, as the engine gives it.
struct TableFailure {
    std::uint64_t line = 0;
    std::string message;
};

// What a screen counted and kept for one candidate, apart from the readings
// and marks it kept (ScreenResult).
struct ScreenCounts {
    std::uint64_t readingsRead = 0;  // lines that are not empty, but the header
    std::uint64_t judged = 0;   // whole readings
    std::uint64_t similar = 0;  // of those judged whole
    // With parts: readings that could not be judged whole but through a
    // part; readings not similar whole but in a part; and the runs of parts
    // refused (too long, another script), not judged. Readings read are
    // those judged, those judged through parts and those skipped.
    std::uint64_t judgedThroughParts = 0;
    std::uint64_t similarThroughParts = 0;
    std::uint64_t partsRefused = 0;
    SkipCounts skipped{};
    std::vector<SkippedLine> skippedLines;  // when recorded, and the one that stopped a strict screen
    std::uint64_t skippedLinesBeyond = 0;   // recorded skipped lines past skippedLinesKept, counted only
    std::uint64_t otherGoods = 0;           // lines of marks of other goods, not judged
    std::uint64_t malformedGroupCodes = 0;  // in the groups column, beside valid ones or alone
    std::optional<TableFailure> tableFailure;
    bool stoppedAtSkip = false;

    bool Stopped() const { return stoppedAtSkip || tableFailure.has_value(); }
};

}  // namespace screen
