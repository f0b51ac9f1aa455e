// Report rows from kept readings.
#include "screen/report_row.h"

namespace screen {

ReportRow RowOf(const KeptRecord& record, std::uint64_t rank, std::uint32_t readings, std::string_view candidate) {
    ReportRow row;
    row.rank = rank;
    row.candidate = candidate;
    row.line = record.line;
    row.id = record.Id();
    row.reading = record.Reading();
    row.judgedFirst = record.Mark1();
    row.judgedSecond = record.Mark2();
    row.valueN = record.valueN;
    row.valueT = record.valueT;
    row.readings = readings;
    return row;
}

std::string_view VerdictText(bool similar) { return similar ? "類似" : "非類似"; }

}  // namespace screen
