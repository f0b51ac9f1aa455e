// What a matter file holds, row by row: its header, candidates, register,
// runs and the reviewed hits.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "matter/review_state.h"

namespace matter {

// The practitioner's own words about the matter, free text.
struct MatterHeader {
    std::string client;        // 依頼者
    std::string title;         // 案件名
    std::string investigator;  // 調査者
    std::string conclusion;    // 結論
};

// The header's fields by the name the file and vorud give them.
enum class HeaderField { Client, Title, Investigator, Conclusion };

// A candidate as screened, and the written mark it was read from (empty
// when the reading was typed as it is).
struct MatterCandidate {
    std::string name;
    std::string written;
};

// The screen's settings as named pairs (matter_settings.h): a run with other
// settings is refused, so that every run of a matter is comparable.
using MatterSettings = std::vector<std::pair<std::string, std::string>>;

// Which register a run read: as named, its size and checksum at the run,
// and the date of its data (2026-12-28) where the register states one, as
// the register database does.
struct RegisterIdentity {
    std::string path;
    std::uint64_t size = 0;
    std::string checksum;
    std::string dataDate;
};

struct RunCounts {
    std::uint64_t readingsRead = 0;
    std::uint64_t judged = 0;
    std::uint64_t similar = 0;
    std::uint64_t skipped = 0;
    std::uint64_t listed = 0;
};

struct MatterRun {
    std::int64_t number = 0;  // from 1, in the order of the runs
    std::string date;         // local time, 2027-01-04 21:05:00
    RegisterIdentity registerFile;
    RunCounts counts;
};

// A listed mark of a run, as the reports show it.
struct Hit {
    std::string candidate;
    std::string id;
    std::string reading;
    std::string judgedAs;
    std::int32_t valueN = 0;
    std::int32_t valueT = 0;
    std::uint32_t readings = 1;
    std::uint64_t line = 0;
    std::uint64_t rank = 0;
    // The mark as written the candidate is a reading of, as the screen's row
    // carries it; empty when the candidate was typed as a reading.
    std::string written;

    std::int32_t TPlusN() const { return valueN + valueT; }
};

// What identifies a hit from one run to the next within its candidate: the
// mark's id, or its reading for a mark without one.
std::string HitKey(const Hit& hit);

// A reading a run left unjudged, and why: the reason by its name in the
// file (UnjudgedReasonName), so that a later version still reads it.
struct UnjudgedReading {
    std::string candidate;
    std::uint64_t line = 0;
    std::string id;
    std::string reading;
    std::string reason;
};

// A run's readings left unjudged: the first kUnjudgedListed of each
// candidate, and for a candidate that had more, how many more.
struct UnjudgedReadings {
    std::vector<UnjudgedReading> listed;
    std::vector<std::pair<std::string, std::uint64_t>> unlisted;  // candidate, lines
};

struct Review {
    ReviewState state = ReviewState::Unreviewed;
    std::string note;
    std::string date;  // of the last change, as MatterRun's; empty when never reviewed
};

// A hit of the last run, or of the run before it when no longer found, with
// its review.
struct ReviewedHit {
    Hit hit;
    HitChange change = HitChange::Kept;
    Review review;
};

}  // namespace matter
