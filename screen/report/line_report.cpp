// Writing the line outputs slice by slice.
#include "screen/report/line_report.h"

#include "screen/csv_report.h"
#include "screen/json_report.h"
#include "screen/register_details.h"
#include "screen/report/sliced_output.h"
#include "screen/report/tsv_report.h"

namespace screen {

void AppendHeader(const LineForm& form, std::string& out) {
    switch (form.format) {
        case ReportFormat::Tsv: AppendTsvHeader(form.columns, out); return;
        case ReportFormat::Csv: AppendCsvHeader({form.columns, form.excel}, out); return;
        case ReportFormat::JsonLines:
        case ReportFormat::Html: return;
    }
}

void AppendLine(const LineForm& form, const ReportRow& row, std::string& out) {
    switch (form.format) {
        case ReportFormat::Tsv: AppendTsvLine(row, form.columns, out); return;
        case ReportFormat::JsonLines: AppendJsonLine(row, form.columns, out); return;
        case ReportFormat::Csv: AppendCsvLine(row, {form.columns, form.excel}, out); return;
        case ReportFormat::Html: return;
    }
}

void WriteLines(const KeptReadings& readings, const std::vector<ListedMark>& listed, const LineForm& form,
                std::string_view candidate, std::ostream& out, WorkerPool* pool, std::string_view written) {
    // Slices of about half a megabyte: few enough to cost nothing to hand
    // out, small enough to keep every worker busy to the end.
    constexpr std::size_t kSliceMarks = 4096;
    // Records this many marks ahead are asked for, their texts half as many.
    constexpr std::size_t kAhead = 16;
    // A line takes a little more than a hundred bytes.
    constexpr std::size_t kSliceBytes = kSliceMarks * 160;
    WriteInSlices(pool, listed.size(), kSliceMarks, [&](std::size_t first, std::size_t end, std::string& buffer) {
        buffer.reserve(kSliceBytes);
        for (std::size_t m = first; m < end; ++m) {
            if (m + kAhead < end) readings.PrefetchRecord(listed[m + kAhead].index);
            if (m + kAhead / 2 < end) readings.PrefetchText(listed[m + kAhead / 2].index);
            const ListedMark& mark = listed[m];
            const KeptRecord record = readings.Record(mark.index);
            ReportRow row = RowOf(record, m + 1, mark.readings, candidate, written);
            TakeDetails(form.details, row);
            if (form.format == ReportFormat::JsonLines && form.evidenceTables) {
                row.evidence = JudgedEvidence(record.Mark1(), record.Mark2(), *form.evidenceTables);
            }
            AppendLine(form, row, buffer);
        }
    }, out);
}

}  // namespace screen
