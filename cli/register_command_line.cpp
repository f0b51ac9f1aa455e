// vorud register's command lines, parsed by CLI11: one subcommand a task.
#include "cli/register_command_line.h"

#include <CLI/CLI.hpp>
#include <unistd.h>

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/help_output.h"
#include "cli/register_command.h"
#include "cli/result_output.h"
#include "cli/shared_options.h"
#include "screen/visible_text.h"

namespace cli {
namespace {

constexpr const char* kRegisterWord = "register";
constexpr const char* kUsage =
    "Usage: vorud register import [--strict] REGISTER.db PATH...\n"
    "       vorud register info REGISTER.db\n"
    "       vorud register export [--status current|all] REGISTER.db\n";

constexpr const char* kDescription =
    "Keeps a register database: the office's standardized trademark files\n"
    "(t_basic_item_art.tsv, t_dsgnt_art.tsv, t_knd_info_art_table.tsv,\n"
    "standard_char_t_art.tsv, search_use_t_art_table.tsv, and their daily\n"
    "upd_*.tsv) imported into one SQLite file, which 'vorud screen' reads as\n"
    "it reads an export.\n"
    "Exit status: 0 done, 64 wrong usage, 65 a row was refused (--strict) or a\n"
    "file is named as no office table, 66 a file or the register cannot be read,\n"
    "74 the register or the results cannot be written (a full disk), 75 another\n"
    "import holds the register.";

int UsageError(const std::string& problem) { return cli::UsageError("register", kUsage, problem); }

}  // namespace

bool IsRegisterCommandLine(int argc, char** argv) {
    return argc >= 2 && std::string_view(argv[1]) == kRegisterWord;
}

int RunRegisterCommandLine(int argc, char** argv) {
    CLI::App app(kDescription, "vorud register");
    app.require_subcommand(1);

    ImportRequest import;
    CLI::App* importing = app.add_subcommand(
        "import",
        "Apply office files (the full set or daily upd_*.tsv files, or folders of them) to REGISTER.db, made when\n"
        "absent, in one transaction: add_del_id 0 adds or replaces a row by its key, 1 deletes it. A file applied\n"
        "before is skipped; each refused row is told with its file and line.");
    importing->add_flag("--strict", import.strict, "Refuse the whole run at the first row that cannot be read");
    importing->add_option("REGISTER", import.database, "The register database")->required();
    importing->add_option("PATH", import.paths, "Office files, or folders holding them")->required();

    std::string database;
    CLI::App* info = app.add_subcommand(
        "info", "Tell the register's marks by status, readings, data date (データ基準日) and runs");
    info->add_option("REGISTER", database, "The register database")->required();

    std::string status = "current";
    CLI::App* exporting = app.add_subcommand(
        "export",
        "Write the register as TSV, one reading a line: 出願番号, 称呼, 類似群コード, 登録番号, 商標");
    AddStatusOption(*exporting, status,
                    "current: pending applications and registrations in force on the data date; all: every mark");
    exporting->add_option("REGISTER", database, "The register database")->required();

    try {
        app.parse(argc - 1, argv + 1);
    } catch (const CLI::CallForHelp& e) {
        return WriteHelpOrVersion(app, e);
    } catch (const CLI::ParseError& e) {
        return UsageError(screen::VisibleText(e.what()));
    }
    if (importing->parsed()) return RunRegisterImport(import, std::cerr);
    ResultOutput out(STDOUT_FILENO);
    if (info->parsed()) return RunRegisterInfo(database, out, std::cerr);
    const auto choice = status == "all" ? register_db::StatusChoice::All : register_db::StatusChoice::Considered;
    return RunRegisterExport(database, choice, out, std::cerr);
}

}  // namespace cli
