// The one row every output is written from: a listed mark under its best
// reading, as TSV, JSON, CSV, the HTML page and the screening window show it.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/verdict.h"
#include "screen/kept_record.h"
#include "screen/part_finding.h"
#include "screen/report_units.h"

namespace screen {

// Views into the kept reading and the candidate: a row costs nothing to
// make, so the fast outputs make one for each line they write.
struct ReportRow {
    std::uint64_t rank = 0;      // from 1, in its candidate's list
    std::string_view candidate;  // UTF-8, as typed
    std::string_view written;    // the mark as written the candidate is a reading of; empty when typed
    std::uint64_t line = 0;
    std::string_view id;         // UTF-8, as in the register
    std::string_view reading;
    std::string_view judgedFirst;  // the two names as judged, code page 932
    std::string_view judgedSecond;
    std::int32_t valueN = 0;
    std::int32_t valueT = 0;
    std::uint32_t readings = 1;  // the readings of its mark
    PartFinding part;            // whole, or the run judged (code page 932)
    ReportEvidence evidence;  // units and summary, for outputs that show them; empty otherwise
    // What the register says of the mark, where it says it (RegisterDetails):
    // UTF-8, empty otherwise.
    std::string_view registration;  // empty while pending
    std::string_view markWritten;   // the mark as the office writes it
    std::string_view groups;        // its similar-group codes
    std::string_view dataDate;      // YYYYMMDD, of the data they come from

    std::int32_t TPlusN() const { return valueT + valueN; }
    bool Similar() const { return engine::VerdictIsSimilar(TPlusN()); }
};

// The row of a kept reading at `rank`, its mark having `readings` readings.
// Inline: the fast outputs make one for each line they write.
inline ReportRow RowOf(const KeptRecord& record, std::uint64_t rank, std::uint32_t readings,
                       std::string_view candidate, std::string_view written = {}) {
    ReportRow row;
    row.rank = rank;
    row.candidate = candidate;
    row.written = written;
    row.line = record.line;
    row.id = record.Id();
    row.reading = record.Reading();
    row.judgedFirst = record.Mark1();
    row.judgedSecond = record.Mark2();
    row.valueN = record.valueN;
    row.valueT = record.valueT;
    row.readings = readings;
    row.part = record.part;
    return row;
}

// The verdict word of a row: 類似 or 非類似.
inline std::string_view VerdictText(bool similar) { return similar ? "類似" : "非類似"; }

}  // namespace screen
