// The client's report of a matter: its header, the register and conditions
// of the last run, the hits grouped by review state with each note and what
// is new since the run before, the readings it left unjudged, and the
// conclusion; as an HTML page for A4
// paper, or as CSV with the review state and note as columns.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "matter/matter_records.h"

namespace matter {

class MatterFile;

// Everything a report draws on, read from the file at once.
struct MatterContents {
    MatterHeader header;
    MatterSettings settings;
    std::vector<MatterCandidate> candidates;
    std::vector<MatterRun> runs;
    std::vector<ReviewedHit> hits;  // MatterFile::LastHits
    UnjudgedReadings unjudged;      // MatterFile::LastUnjudged
};

MatterContents ReadContents(const MatterFile& file);

// The page, in Japanese; self-contained, nothing fetched.
void WriteMatterHtml(const MatterContents& contents, std::ostream& out);

// Every hit of WriteMatterHtml as a CSV line:
// candidate,id,reading,judged_as,N,T,T+N,verdict,readings,change,review,note,reviewed,written;
// for a spreadsheet with `excel` (csv_report.h).
void WriteMatterCsv(const MatterContents& contents, bool excel, std::ostream& out);

}  // namespace matter
