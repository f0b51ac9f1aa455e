// The screening request made of what the window's fields say, checked
// before a screen starts.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "screen/register_layout.h"
#include "screen/similar_group.h"
#include "screen_window/screening_job.h"

namespace screen_window {

// Which marks the results list, in the order the window offers them.
enum class ListedMarks { Similar, All, Best };

// What the fields say, as typed.
struct FormValues {
    std::string candidates;  // UTF-8, one a line
    // The mark as written each candidate was made from by 称呼を作る, by
    // candidate; a candidate typed as a reading has none.
    std::vector<std::pair<std::string, std::string>> writtenOf;
    bool fold = true;
    std::string registerPath;
    screen::RegisterLayout layout;
    // The layout as vorud's options, for the report.
    std::vector<std::pair<std::string, std::string>> layoutOptions;
    std::string groups;  // similar-group codes, trimmed; empty for every good
    bool pad = true;
    bool parts = true;  // the parts of composite marks judged too
    ListedMarks listed = ListedMarks::Similar;
    // A database's marks of every status, not only pending and live ones.
    bool allStatuses = false;
    std::size_t top = 100;
};

// The goods of the codes typed, trimmed: none for none, nothing with the
// problem (UTF-8) when a code is not of the form 25A01.
std::optional<screen::GroupFilter> GoodsOf(const std::string& codes, std::string& problem);

// The screen the fields ask for, or nothing with the message (UTF-8) saying
// what is missing or wrong.
std::shared_ptr<FinishedScreen> RequestOf(const FormValues& values, std::string& problem);

}  // namespace screen_window
