// vorud matter's subcommands and their options, parsed by CLI11.
#include "cli/matter_command_line.h"

#include <CLI/CLI.hpp>
#include <unistd.h>

#include <iostream>
#include <string>
#include <string_view>

#include "cli/help_output.h"
#include "cli/matter_command.h"
#include "cli/result_output.h"
#include "cli/shared_options.h"
#include "screen/visible_text.h"

namespace cli {
namespace {

constexpr const char* kUsage =
    "Usage: vorud matter show FILE [--format tsv|json|csv] [--changed | --runs]\n"
    "       vorud matter review FILE ID STATE [--note TEXT] [--candidate NAME]\n"
    "       vorud matter rerun FILE [REGISTER] [-C DIR] [-j N] [--exit-changed]\n"
    "       vorud matter report FILE [--format html|csv] [--excel]\n"
    "       vorud matter header FILE [--client TEXT] [--title TEXT] [--investigator TEXT] [--conclusion TEXT]\n";

constexpr const char* kDescription =
    "Works on a clearance matter (案件), one SQLite file made by 'vorud screen\n"
    "--matter FILE' or the screening window: the candidates, the settings, the\n"
    "register and every run with its hits, and each hit's review.\n"
    "show lists the last run's hits as TSV:\n"
    "candidate id reading judged_as N T T+N verdict readings change review note reviewed;\n"
    "change is 新規 (new since the run before) or 消滅 (no longer found).\n"
    "show --runs lists the runs instead: run date register size checksum data_date\n"
    "readings_read judged similar skipped listed; data_date is the register\n"
    "database's date of its data (empty for a register file).\n"
    "review sets a hit's state: 要検討 (consider), 問題なし (clear), 除外 (exclude)\n"
    "or 未確認 (unreviewed); the review stays with the hit through later runs.\n"
    "rerun screens the register (by default the last one) again with the matter's\n"
    "candidates and settings and lists the hits that are new or gone; with\n"
    "--exit-changed it exits 3 when there are any, for a scheduled watch.\n"
    "report writes the client's report: an HTML page for A4, or CSV.\n"
    "Exit status: 0 done, 2 table file missing or broken, 3 hits new or gone\n"
    "(rerun --exit-changed), 64 wrong usage,\n"
    "65 the matter is damaged, no matter or newer, or holds no such hit,\n"
    "66 the matter or the register cannot be read, 71 memory or threads ran out,\n"
    "74 the matter or the results cannot be written, 75 the matter is open elsewhere.";

int UsageError(const std::string& problem) { return cli::UsageError("matter", kUsage, problem); }

CLI::App* AddFile(CLI::App* command, std::string& path) {
    command->add_option("FILE", path, "The matter file")->required();
    return command;
}

}  // namespace

bool IsMatterCommandLine(int argc, char** argv) { return argc >= 2 && std::string_view(argv[1]) == "matter"; }

int RunMatterCommandLine(int argc, char** argv) {
    CLI::App app(kDescription, "vorud matter");
    app.require_subcommand(1);
    std::string path;

    std::string listFormat = "tsv";
    bool changed = false;
    bool runs = false;
    CLI::App* show = AddFile(app.add_subcommand("show", "List the last run's hits with their reviews"), path);
    AddFormatOption(*show, listFormat, {"tsv", "json", "csv"});
    CLI::Option* changedFlag = show->add_flag("--changed", changed, "Only the hits new or gone since the run before");
    show->add_flag("--runs", runs, "The runs with their registers and counts, not the hits")->excludes(changedFlag);

    ReviewRequest review;
    std::string state;
    CLI::App* reviewCommand = AddFile(app.add_subcommand("review", "Set a hit's review state and note"), review.path);
    reviewCommand->add_option("ID", review.key, "The mark's id (its reading when it has none)")->required();
    reviewCommand->add_option("STATE", state, "要検討|問題なし|除外|未確認, or consider|clear|exclude|unreviewed")
        ->required();
    reviewCommand->add_option("--note", review.note, "The reason, free text")->option_text("TEXT");
    reviewCommand->add_option("--candidate", review.candidate, "The candidate whose hit it is")->option_text("NAME");

    RerunRequest rerun;
    std::string directory;
    std::string registerPath;
    CLI::App* rerunCommand = AddFile(app.add_subcommand("rerun", "Screen again and list what is new or gone"), rerun.path);
    rerunCommand->add_option("REGISTER", registerPath, "Register file; none: the last run's");
    AddTablesOption(*rerunCommand, directory);
    AddJobsOption(*rerunCommand, rerun.threads);
    rerunCommand->add_flag("--exit-changed", rerun.exitChanged, "Exit 3 when a hit is new or gone (a watch)");

    std::string reportFormat = "html";
    bool excel = false;
    CLI::App* report = AddFile(app.add_subcommand("report", "Write the client's report"), path);
    AddFormatOption(*report, reportFormat, {"html", "csv"});
    AddExcelFlag(*report, excel);

    HeaderRequest header;
    CLI::App* headerCommand = AddFile(app.add_subcommand("header", "Set or show the matter's header"), header.path);
    headerCommand->add_option("--client", header.client, "依頼者")->option_text("TEXT");
    headerCommand->add_option("--title", header.title, "案件名")->option_text("TEXT");
    headerCommand->add_option("--investigator", header.investigator, "調査者")->option_text("TEXT");
    headerCommand->add_option("--conclusion", header.conclusion, "結論")->option_text("TEXT");

    try {
        app.parse(argc - 1, argv + 1);
    } catch (const CLI::CallForHelp& e) {
        return WriteHelpOrVersion(app, e);
    } catch (const CLI::ParseError& e) {
        return UsageError(screen::VisibleText(e.what()));
    }
    ResultOutput out(STDOUT_FILENO);
    if (show->parsed()) {
        const MatterListFormat format = listFormat == "json"  ? MatterListFormat::Json
                                        : listFormat == "csv" ? MatterListFormat::Csv
                                                              : MatterListFormat::Tsv;
        const MatterListing listing = runs ? MatterListing::Runs : changed ? MatterListing::Changed : MatterListing::Hits;
        return ShowMatter(path, format, listing, out, std::cerr);
    }
    if (reviewCommand->parsed()) {
        const auto named = matter::ReviewStateNamed(state);
        if (!named) return UsageError("no review state '" + screen::VisibleText(state) + "'");
        review.state = *named;
        return ReviewHit(review, std::cerr);
    }
    if (rerunCommand->parsed()) {
        if (rerunCommand->count("REGISTER") > 0) rerun.registerPath = registerPath;
        if (rerunCommand->count("-C") > 0) rerun.directory = directory;
        return RerunMatter(rerun, out, std::cerr);
    }
    if (report->parsed()) {
        if (excel && reportFormat != "csv") return UsageError("--excel goes with --format csv");
        return ReportMatter(path, reportFormat == "csv" ? MatterReportFormat::Csv : MatterReportFormat::Html, excel,
                            out, std::cerr);
    }
    return SetMatterHeader(header, out, std::cerr);
}

}  // namespace cli
