// The screen as a command on streams: the report, the summary and the exit code.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>

#include "screen/register_screen.h"
#include "screen/screen_report.h"

namespace cli {

class RegisterInput;
class ResultOutput;

// The register is read this much at a time, into one of two buffers while
// the workers judge the other.
inline constexpr std::size_t kRegisterBlockBytes = 8 * 1024 * 1024;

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

// Feeds the register to the screener block by block, in whole lines: a CR
// that ends a block waits for the next, which may start with its LF. A line
// too long to keep is dropped as it comes and counted as such. Gives false,
// with the reason on `err`, when the register cannot be read. Only the
// fuzzers make `blockBytes` small, to reach the cuts between blocks.
bool FeedRegister(RegisterInput& input, screen::RegisterScreener& screener, std::ostream& err,
                  std::size_t blockBytes = kRegisterBlockBytes);

}  // namespace cli
