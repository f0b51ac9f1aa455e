// The screen as a command on streams: the report, the summary and the exit code.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>

#include "screen/register_screen.h"
#include "screen/screen_report.h"

namespace cli {

class ResultOutput;

struct ScreenRequest {
    screen::ScreenSettings settings;
    std::string registerPath;  // "" or "-": standard input
    std::optional<std::string> directory;  // the tables' directory; none: the working one
    screen::ReportFormat format = screen::ReportFormat::Tsv;
    std::optional<std::size_t> top;
    bool verbose = false;
};

// Screens a register against the candidate: the readings found similar (or
// all, or the first few) on `out`, the summary and every failure on `err`;
// when the results cannot be written, no summary. Gives the exit code.
int RunScreen(const ScreenRequest& request, ResultOutput& out, std::ostream& err);

}  // namespace cli
