// vorud's command lines: the single judgement's and the screen's options, parsed by CLI11.
#include "cli/screen_command_line.h"

#include <CLI/CLI.hpp>
#include <unistd.h>

#include <iostream>
#include <limits>
#include <string>
#include <string_view>

#include "cli/count_option.h"
#include "cli/exit_codes.h"
#include "cli/result_output.h"
#include "cli/screen_command.h"
#include "cli/shared_options.h"
#include "screen/worker_pool.h"

namespace cli {
namespace {

constexpr const char* kScreenWord = "screen";
constexpr const char* kUsage = "Usage: vorud screen [-C DIR] [options] CANDIDATE [REGISTER]\n";

constexpr const char* kDescription =
    "Screens CANDIDATE against every reading of a register, judged exactly as\n"
    "'vorud CANDIDATE READING' judges them, and lists the similar ones (類似) by\n"
    "T+N, lowest first, as TSV: line id reading judged_as N T T+N verdict.\n"
    "REGISTER is UTF-8 text, one mark a line: a reading alone, or\n"
    "ID<TAB>READING[<TAB>anything]; standard input when absent or '-'.\n"
    "A summary of what was read, judged and skipped goes to standard error.\n"
    "Exit status: 0 screened, 1 candidate rejected, 2 table file missing or\n"
    "broken, 64 wrong usage, 65 a line cannot be judged (--strict),\n"
    "66 the register or the -C directory cannot be read, 71 memory or threads\n"
    "ran out, 74 the results cannot be written.";

}  // namespace

bool IsScreenCommandLine(int argc, char** argv) {
    return argc >= 2 && std::string_view(argv[1]) == kScreenWord;
}

int RunScreenCommandLine(int argc, char** argv) {
    CLI::App app(kDescription, "vorud screen");
    ScreenRequest request;
    std::size_t top = 0;
    std::string format = "tsv";
    unsigned jobs = 0;

    std::string directory;
    AddSharedOptions(app, directory, request.settings.fold);
    app.add_flag("--pad", request.settings.pad,
                 "Insert 0 units into the shorter name when lengths differ by one or two");
    app.add_flag("--all", request.settings.keepAll, "List every judged reading, not only similar ones");
    app.add_option("--top", top, "List only the first K")
        ->option_text("K")
        ->check(CountFromOneTo(std::numeric_limits<std::size_t>::max()));
    // A plain list, not CLI11's checked transformer: that one also takes the
    // enum's numbers (0, 1) and names them in its message.
    app.add_option("--format", format, "Output format")
        ->option_text("tsv|json")
        ->check(CLI::IsMember({"tsv", "json"}));
    app.add_flag("--verbose", request.verbose, "Give the line number of every skipped line");
    app.add_flag("--strict", request.settings.stopAtFirstSkip,
                 "Fail at the first line that cannot be judged");
    app.add_option("-j,--jobs", jobs, "Worker threads (default: one per core)")
        ->option_text("N")
        ->check(CountFromOneTo(screen::kMostWorkers));
    app.add_option("CANDIDATE", request.settings.candidate, "Name to screen (UTF-8)")->required();
    app.add_option("REGISTER", request.registerPath, "Register file (UTF-8); '-' for standard input");

    try {
        app.parse(argc - 1, argv + 1);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::cerr << "vorud screen: " << e.what() << '\n'
                  << kUsage << "Run 'vorud screen --help' for more.\n";
        return kExitUsage;
    }
    // -C '' names no directory at all, so it fails as a missing one does.
    if (app.count("-C") > 0) request.directory = directory;
    if (top > 0) request.top = request.settings.keepBest = top;
    request.format = format == "json" ? screen::ReportFormat::JsonLines : screen::ReportFormat::Tsv;
    request.settings.threads = jobs;
    request.settings.recordSkips = request.verbose;
    ResultOutput out(STDOUT_FILENO);
    return RunScreen(request, out, std::cerr);
}

}  // namespace cli
