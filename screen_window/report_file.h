// Saving a screen's report: HTML or CSV for a spreadsheet, by the file's
// extension, with the content vorud screen writes for the same settings.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "screen/candidate_check.h"
#include "screen_window/results_model.h"

namespace engine {
class LoadedTables;
}  // namespace engine

namespace screen_window {

using ReportCandidate = screen::CandidateLine;

struct ReportContent {
    const ScreenedResults& screened;            // one result for each candidate not refused
    std::vector<ReportCandidate> candidates;    // all, in order
    bool several = false;                       // a column (CSV) or a section (HTML) a candidate
    bool groups = false;                        // the screen kept marks of similar goods only
    std::string registerPath;
    std::optional<std::uint64_t> registerBytes;
    std::vector<std::pair<std::string, std::string>> options;  // as vorud would be given them
    const engine::LoadedTables& tables;
    // Why the screen ended before the register did: stopped on request, or
    // a table failure (UTF-8); empty when it read the whole register.
    std::string stopped;
};

enum class ReportKind { Html, Csv };

// HTML unless the name ends in .csv (in any case).
ReportKind ReportKindFor(const std::string& path);

// Writes the report to `path`; false with the reason when it cannot be
// written whole (nothing half-written is left under the name). The report
// of a screen that stopped says so in HTML; a CSV, with no place to say it,
// is refused.
bool SaveReport(const std::string& path, const ReportContent& content, std::string& failure);

}  // namespace screen_window
