// vorud matter: a clearance matter's hits and reviews shown, reviewed,
// re-run against a register and reported, as commands on streams.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "matter/matter_records.h"

namespace cli {

class ResultOutput;

enum class MatterListFormat { Tsv, Json, Csv };

// What vorud matter show lists: the hits of the matter's last run (and
// those the run before found that it no longer does) with their reviews,
// only the new and the gone ones with Changed; or every run with its
// register and counts.
enum class MatterListing { Hits, Changed, Runs };
int ShowMatter(const std::string& path, MatterListFormat format, MatterListing listing, ResultOutput& out,
               std::ostream& err);

struct ReviewRequest {
    std::string path;
    std::string key;  // the mark's id, or its reading when it has none
    matter::ReviewState state = matter::ReviewState::Unreviewed;
    std::optional<std::string> note;       // none: the note stays as it was
    std::optional<std::string> candidate;  // needed when several candidates have the hit
};
int ReviewHit(const ReviewRequest& request, std::ostream& err);

struct RerunRequest {
    std::string path;
    std::optional<std::string> registerPath;  // none: the register of the last run
    std::optional<std::string> directory;     // the tables' directory
    unsigned threads = 0;
    // For a scheduled watch: kExitWatchChanged when a hit is new or gone.
    bool exitChanged = false;
};
// Screens the register again with the matter's candidates and settings and
// records the run; the new and the gone hits on `out`, a count on `err`.
int RerunMatter(const RerunRequest& request, ResultOutput& out, std::ostream& err);

enum class MatterReportFormat { Html, Csv };
int ReportMatter(const std::string& path, MatterReportFormat format, bool excel, ResultOutput& out, std::ostream& err);

// Sets the fields given; prints the header when none is.
struct HeaderRequest {
    std::string path;
    std::optional<std::string> client;
    std::optional<std::string> title;
    std::optional<std::string> investigator;
    std::optional<std::string> conclusion;
};
int SetMatterHeader(const HeaderRequest& request, ResultOutput& out, std::ostream& err);

}  // namespace cli
