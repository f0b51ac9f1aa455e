// The screen as a command on streams: the report, the summary and the exit code.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>

#include "screen/register_screen.h"
#include "screen/screen_report.h"

namespace cli {

struct ScreenRequest {
    screen::ScreenSettings settings;
    std::string registerPath;  // "" or "-": standard input
    std::string directory;     // the tables' directory, "" for the working one
    screen::ReportFormat format = screen::ReportFormat::Tsv;
    std::optional<std::size_t> top;
    bool verbose = false;
};

// Screens a register against the candidate: the readings found similar (or
// all, or the first few) on `out`, the summary and every failure on `err`.
// Gives the exit code.
int RunScreen(const ScreenRequest& request, std::ostream& out, std::ostream& err);

}  // namespace cli
