// vorud: judges from the command line whether two trademark names sound
// alike, with the same engine and tables as the window.

#include <CLI/CLI.hpp>
#include <unistd.h>

#include <csignal>

#include <iostream>
#include <new>
#include <string>
#include <system_error>

#include "cli/exit_codes.h"
#include "cli/help_output.h"
#include "cli/judge_command.h"
#include "cli/matter_command_line.h"
#include "cli/readings_command.h"
#include "cli/register_command_line.h"
#include "cli/result_output.h"
#include "cli/screen_command_line.h"
#include "cli/shared_options.h"
#include "cli/working_directory.h"
#include "engine/table_directory.h"
#include "screen/visible_text.h"
#include "build_version.h"

namespace {

constexpr const char* kDescription =
    "Judges whether two trademark names sound alike (類似) or not (非類似).\n"
    "Names are Latin letters or half-width katakana, at most ten bytes each.\n"
    "The tables kesvoaiu.dat and kesvoabc.dat are read from the working directory,\n"
    "or from the installed ones when it holds neither (-C: from DIR only).\n"
    "Exit status: 0 judged, 1 names rejected, 2 table file missing or broken,\n"
    "64 wrong usage, 66 the -C directory cannot be entered,\n"
    "71 memory or threads ran out, 74 the results cannot be written.\n"
    "'vorud screen --help' tells how to screen a name against a whole register,\n"
    "'vorud register --help' how to keep a register database of the office's files,\n"
    "'vorud readings --help' how to propose the readings of a mark as written,\n"
    "'vorud matter --help' how to keep, review and re-run a screen as a matter;\n"
    "'vorud -- screen MARK2' judges the name \"screen\" itself.";

int RunJudgementCommandLine(int argc, char** argv) {
    CLI::App app(kDescription, "vorud");
    app.set_version_flag("--version", std::string("vorud ") + RUZOV_VERSION);

    std::string directory;
    cli::JudgeRequest request;
    cli::AddSharedOptions(app, directory, request.fold);
    app.add_flag("--explain", request.explain,
                 "After the result, show each unit pair with its table file, section and value, how its "
                 "sounds differ and where it stands, and a summary in words");
    std::string format = "text";
    cli::AddFormatOption(app, format, {"text", "json"}, "text: one figure a line; json: one JSON object");
    app.add_option("MARK1", request.mark1, "First name (UTF-8)")->required();
    app.add_option("MARK2", request.mark2, "Second name (UTF-8)")->required();

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return cli::WriteHelpOrVersion(app, e);
    } catch (const CLI::CallForVersion& e) {
        return cli::WriteHelpOrVersion(app, e);
    } catch (const CLI::ParseError& e) {
        std::cerr << "vorud: " << screen::VisibleText(e.what()) << '\n'
                  << "Usage: vorud [-C DIR] [--fold] [--explain] [--format text|json] MARK1 MARK2\n"
                  << "       vorud screen [options] CANDIDATE [REGISTER]\n"
                  << "       vorud register import|info|export ...\n"
                  << "       vorud readings [--format text|json] MARK...\n"
                  << "       vorud matter COMMAND FILE ...\n"
                  << "Run 'vorud --help' for more.\n";
        return cli::kExitUsage;
    }
    request.json = format == "json";
    // -C '' names no directory at all, so it fails as a missing one does.
    if (app.count("-C") > 0 && !cli::EnterDirectory(directory)) return cli::kExitNoInput;
    if (app.count("-C") == 0) engine::EnterTableDirectory(RUZOV_DATA_DIR);
    cli::ResultOutput out(STDOUT_FILENO);
    return cli::RunJudgement(request, out, std::cerr);
}

}  // namespace

// Running out of memory or threads ends either command with a line that
// says so, never with an abort.
int main(int argc, char** argv) {
    // Beyond a file size limit a write then fails with EFBIG, which is told
    // (results that cannot be written, a temporary file that cannot grow),
    // instead of the signal killing the program half-way.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        if (cli::IsScreenCommandLine(argc, argv)) return cli::RunScreenCommandLine(argc, argv);
        if (cli::IsMatterCommandLine(argc, argv)) return cli::RunMatterCommandLine(argc, argv);
        if (cli::IsRegisterCommandLine(argc, argv)) return cli::RunRegisterCommandLine(argc, argv);
        if (cli::IsReadingsCommandLine(argc, argv)) return cli::RunReadingsCommandLine(argc, argv);
        return RunJudgementCommandLine(argc, argv);
    } catch (const std::bad_alloc&) {
        std::cerr << "vorud: out of memory\n";
    } catch (const std::system_error& failure) {
        std::cerr << "vorud: cannot start a thread: " << failure.code().message() << '\n';
    }
    return cli::kExitOsError;
}
