// vorud's command lines: the single judgement's and the screen's options, parsed by CLI11.
#include "cli/screen_command_line.h"

#include <CLI/CLI.hpp>
#include <unistd.h>

#include <iostream>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/count_option.h"
#include "cli/help_output.h"
#include "cli/matter_recorder.h"
#include "cli/register_options.h"
#include "cli/result_output.h"
#include "cli/screen_command.h"
#include "cli/shared_options.h"
#include "register_db/register_database.h"
#include "screen/report_conditions.h"
#include "screen/visible_text.h"

namespace cli {
namespace {

constexpr const char* kScreenWord = "screen";
constexpr const char* kUsage =
    "Usage: vorud screen [-C DIR] [options] CANDIDATE [REGISTER]\n"
    "       vorud screen [-C DIR] [options] --candidates FILE [REGISTER]\n";

constexpr const char* kDescription =
    "Screens CANDIDATE (or every name of --candidates FILE, in one pass) against\n"
    "every reading of a register, judged exactly as 'vorud CANDIDATE READING'\n"
    "judges them, and lists the marks found similar (類似) by T+N, lowest first,\n"
    "each once under its best reading, as TSV:\n"
    "[written] [candidate] line id reading judged_as N T T+N verdict readings.\n"
    "REGISTER is one mark a line: a reading alone, or ID<TAB>READING[<TAB>...];\n"
    "or a CSV or TSV export with --header and columns chosen by name or position;\n"
    "or a register database of 'vorud register import' (id: the application number);\n"
    "standard input when absent or '-'. Lines with the same id are one mark.\n"
    "A summary of what was read, judged and skipped goes to standard error.\n"
    "Exit status: 0 screened, 1 candidate rejected, 2 table file missing or\n"
    "broken, 64 wrong usage, 65 a line cannot be judged (--strict) or the header\n"
    "row lacks a column, 66 the register, the candidates or the -C directory\n"
    "cannot be read, 69 a dictionary --written needs is not installed,\n"
    "71 memory or threads ran out, 74 the results cannot be written,\n"
    "75 the --matter file is open elsewhere.";

int UsageError(const std::string& problem) { return cli::UsageError("screen", kUsage, problem); }

// The candidate and the register from the names after the options: a
// candidate and an optional register, or with --candidates the register
// alone. Gives what is wrong, if anything.
std::optional<std::string> TakeNames(const std::vector<std::string>& names,
                                     const std::optional<std::string>& candidates, ScreenRequest& request) {
    const std::size_t registerAt = candidates ? 0 : 1;
    if (!candidates && names.empty()) return "CANDIDATE is required (or --candidates FILE)";
    if (names.size() > registerAt + 1) return "too many names: with --candidates, only the REGISTER follows";
    if (!candidates) request.candidate = names[0];
    if (names.size() > registerAt) request.registerPath = names[registerAt];
    request.candidatesPath = candidates;
    const auto standardInput = [](const std::string& path) { return path.empty() || path == "-"; };
    if (candidates && standardInput(*candidates) && standardInput(request.registerPath)) {
        return "the candidates and the register cannot both come from standard input";
    }
    return std::nullopt;
}

screen::ReportFormat FormatNamed(const std::string& format) {
    if (format == "json") return screen::ReportFormat::JsonLines;
    if (format == "csv") return screen::ReportFormat::Csv;
    if (format == "html") return screen::ReportFormat::Html;
    return screen::ReportFormat::Tsv;
}

// An option's value as typed: its results joined by commas; "" for a flag.
std::string TypedValue(const CLI::Option& option) {
    std::string value;
    if (option.get_expected_min() > 0) {
        for (const std::string& result : option.results()) value += (value.empty() ? "" : ",") + result;
    }
    return value;
}

// Those of `options` that were given, with their values as typed.
screen::ScreenOptions GivenOf(const std::vector<const CLI::Option*>& options) {
    screen::ScreenOptions given;
    for (const CLI::Option* option : options) {
        if (option->count() > 0) given.emplace_back(option->get_name(), TypedValue(*option));
    }
    return given;
}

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
    app.add_flag("--all", request.settings.keepAll, "List every mark with a judged reading, not only similar ones");
    bool whole = false;
    app.add_flag("--whole", whole,
                 "Judge whole readings only, not runs of 3 units or more inside the longer name");
    const CLI::Option* topOption = app.add_option("--top", top, "List only the first K marks")
        ->option_text("K")
        ->check(CountFromOneTo(std::numeric_limits<std::size_t>::max()));
    AddFormatOption(app, format, {"tsv", "json", "csv", "html"});
    AddExcelFlag(app, request.excel);
    std::string language = "ja";
    app.add_option("--lang", language, "Language of the HTML report: Japanese (default) or English")
        ->option_text("ja|en")
        ->check(CLI::IsMember({"ja", "en"}));
    std::optional<std::string> candidates;
    app.add_option("--candidates", candidates, "Screen every name of FILE, one a line, in one pass")
        ->option_text("FILE");
    RegisterOptionText registerOptions;
    const std::vector<const CLI::Option*> layoutOptions = AddRegisterOptions(app, registerOptions);
    std::optional<std::string> matterPath;
    app.add_option("--matter", matterPath, "Save the run into the matter FILE, new or made by screens alike")
        ->option_text("FILE");
    app.add_flag("--verbose", request.verbose, "Give the line number of every skipped line");
    app.add_flag("--written", request.written,
                 "CANDIDATE (or each name of --candidates) is a mark as written: screen every reading "
                 "'vorud readings' proposes for it, with a written column");
    app.add_flag("--strict", request.settings.stopAtFirstSkip,
                 "Fail at the first line that cannot be judged");
    AddJobsOption(app, jobs);
    std::optional<std::string> status;
    AddStatusOption(app, status,
                    "With a register database: current (default), the pending applications and the registrations "
                    "in force on its data date; all: every mark");
    std::string first;
    std::string second;
    app.add_option("CANDIDATE", first, "Name to screen (UTF-8); with --candidates, the register instead");
    app.add_option("REGISTER", second, "Register file; '-' or none: standard input");

    try {
        app.parse(argc - 1, argv + 1);
    } catch (const CLI::CallForHelp& e) {
        return WriteHelpOrVersion(app, e);
    } catch (const CLI::ParseError& e) {
        return UsageError(screen::VisibleText(e.what()));
    }
    std::vector<std::string> names;
    if (app.count("CANDIDATE") > 0) names.push_back(first);
    if (app.count("REGISTER") > 0) names.push_back(second);
    if (const auto problem = TakeNames(names, candidates, request)) return UsageError(*problem);
    if (register_db::FileIsRegisterDatabase(request.registerPath)) {
        if (const auto problem = UseDatabaseLayout(registerOptions)) return UsageError(*problem);
        request.database = status == "all" ? register_db::StatusChoice::All : register_db::StatusChoice::Considered;
    } else if (status) {
        return UsageError("--status goes with a register database");
    }
    auto resolved = ResolveRegisterOptions(registerOptions, request.registerPath);
    if (auto* problem = std::get_if<std::string>(&resolved)) return UsageError(*problem);
    request.layout = std::get<RegisterOptions>(resolved).layout;
    request.settings.groups = std::move(std::get<RegisterOptions>(resolved).groups);
    if (request.excel && format != "csv") return UsageError("--excel goes with --format csv");
    // -C '' names no directory at all, so it fails as a missing one does.
    if (app.count("-C") > 0) request.directory = directory;
    else request.installedTables = RUZOV_DATA_DIR;
    if (top > 0) request.settings.keepBest = top;
    request.format = FormatNamed(format);
    request.language = language == "en" ? screen::ReportLanguage::English : screen::ReportLanguage::Japanese;
    screen::GivenScreenOptions given;
    if (topOption->count() > 0) given.top = TypedValue(*topOption);
    given.candidates = candidates;
    given.layout = GivenOf(layoutOptions);
    given.written = request.written;
    given.status = status;
    request.settings.threads = jobs;
    request.settings.parts = !whole;
    request.settings.recordSkips = request.verbose;
    request.options = screen::OptionsOfScreen(request.settings, given);
    std::optional<MatterRecorder> recorder;
    if (matterPath) {
        auto prepared = MatterRecorder::Prepare(*matterPath);
        if (auto* problem = std::get_if<matter::MatterProblem>(&prepared)) {
            return ToldMatterProblem(*problem, "vorud screen: ", std::cerr);
        }
        recorder.emplace(std::move(std::get<MatterRecorder>(prepared)));
        request.matter = &*recorder;
    }
    ResultOutput out(STDOUT_FILENO);
    return RunScreen(request, out, std::cerr);
}

}  // namespace cli
