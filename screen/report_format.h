// The formats the screen's report is written in.
#pragma once

namespace screen {

// TSV, JSON lines and CSV are written line by line (line_report.h), HTML as
// one page (html_report.h).
enum class ReportFormat { Tsv, JsonLines, Csv, Html };

}  // namespace screen
