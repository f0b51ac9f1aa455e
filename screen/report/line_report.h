// The line outputs of a candidate's listed marks, TSV, JSON lines or CSV:
// made in slices on the workers, written in order.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "screen/tally/kept_readings.h"
#include "screen/listed_marks.h"
#include "screen/report_columns.h"
#include "screen/report_format.h"
#include "screen/report_row.h"

namespace engine {
class LoadedTables;
}  // namespace engine

namespace screen {

class WorkerPool;
class RegisterDetails;

// A line output: the candidate column when there are several candidates,
// the written column with readings of marks as written; `excel` for the CSV
// that spreadsheets read (csv_report.h).
struct LineForm {
    ReportFormat format = ReportFormat::Tsv;  // never Html
    ShownColumns columns;
    bool excel = false;
    // JSON lines carry each row's evidence, replayed from these tables.
    const engine::LoadedTables* evidenceTables = nullptr;
    // The register's facts of the rows, where the columns show them.
    const RegisterDetails* details = nullptr;
};

// What comes before the lines: the header line, nothing for JSON lines.
void AppendHeader(const LineForm& form, std::string& out);
void AppendLine(const LineForm& form, const ReportRow& row, std::string& out);

// The listed marks of `candidate` as lines, made on the workers of `pool`
// when given. Stops at the first write that fails.
void WriteLines(const KeptReadings& readings, const std::vector<ListedMark>& listed, const LineForm& form,
                std::string_view candidate, std::ostream& out, WorkerPool* pool = nullptr,
                std::string_view written = {});

}  // namespace screen
