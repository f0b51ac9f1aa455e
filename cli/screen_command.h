// The screen as a command on streams: the report, the summary and the exit code.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "readings/reading_dictionaries.h"
#include "register_db/register_export.h"
#include "screen/register_layout.h"
#include "screen/screen_settings.h"
#include "screen/screen_report.h"

namespace cli {

class MatterRecorder;
class ResultOutput;

struct ScreenRequest {
    // The candidate and the layout's columns are filled in by RunScreen.
    screen::ScreenSettings settings;
    std::string candidate;                      // UTF-8, as typed, unless from a file
    std::optional<std::string> candidatesPath;  // one candidate a line; "-": standard input
    // A matter's candidates, taken as they are in place of the one typed.
    std::vector<std::string> candidateNames;
    std::string registerPath;  // "" or "-": standard input
    // The register is a database, screened from its snapshot of these marks.
    std::optional<register_db::StatusChoice> database;
    screen::RegisterLayout layout;
    std::optional<std::string> directory;  // the tables' directory; none: the working one
    // Without a directory, where the tables are when the working directory
    // has none: the installed ones. None: the working directory alone.
    std::optional<std::string> installedTables;
    screen::ReportFormat format = screen::ReportFormat::Tsv;
    bool excel = false;  // CSV for a spreadsheet: a byte order mark and CR LF
    screen::ReportLanguage language = screen::ReportLanguage::Japanese;  // of the HTML report
    bool verbose = false;
    // The candidates are marks as written: each is screened under every
    // reading proposed for it, in one pass.
    bool written = false;
    readings::DictionaryPaths dictionaries;  // where those readings come from
    // The options as given, name and value, for the HTML report.
    std::vector<std::pair<std::string, std::string>> options;
    // The matter the run goes into, its settings checked before the screen.
    MatterRecorder* matter = nullptr;

    // The candidates are several: the outputs name each.
    bool Several() const { return candidatesPath.has_value() || candidateNames.size() > 1 || written; }
};

// Screens a register against the candidate, or against every candidate of
// the candidates file in one pass: the marks found similar (or all, or the
// first few) on `out`, the summary and every failure on `err`; when the
// results cannot be written, no summary. A refused candidate of a file is
// reported once and the others screened. Gives the exit code.
int RunScreen(const ScreenRequest& request, ResultOutput& out, std::ostream& err);

}  // namespace cli
