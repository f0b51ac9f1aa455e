// Reporting a failure that ends the program at start-up.
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace platform {

// The caption of the report of a failure that ends the program at start-up.
inline constexpr std::string_view kStartupFailureCaption = "ｱﾌﾟﾘｹｰｼｮﾝ ｴﾗｰ";

// The report's text (UTF-8): the failure's kind, the program file and the
// message (UTF-8) with a full stop.
std::string StartupFailureReport(std::string_view kind, std::string_view programFile,
                                 std::string_view message);

// The kind and the UTF-8 message of a failure: a platform error's own, or
// the C++ type and what() of any other.
std::string FailureKind(const std::exception& failure);
std::string FailureMessage(const std::exception& failure);

// Shows the report in a message box where the program has a display a user
// can see, and writes it to standard error where it has none.
void ReportStartupFailure(const std::exception& failure);

// For a failure before the platform has a display at all: standard error.
void WriteStartupFailure(std::string_view report);

}  // namespace platform
