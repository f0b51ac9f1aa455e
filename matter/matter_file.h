// A clearance matter (案件) as its SQLite file: opened, checked and locked,
// every change written through to the file as it is made.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "matter/matter_problem.h"
#include "matter/matter_records.h"

struct sqlite3;

namespace matter {

// One open matter. While it lives the file is locked: a second opening, in
// this process or another, is refused with a message saying the matter is
// open elsewhere. Every change is one transaction, on the disk before the
// call returns, so that a crash loses nothing already entered. A file that
// is no matter, is damaged, or comes from a newer version is refused and
// never written.
class MatterFile {
public:
    // Whether a new matter may take the place of a file already there: only
    // when the user chose that file to be replaced.
    enum class Existing { Refuse, Replace };
    // A new matter at `path`; made aside and moved into place, so that no
    // file is ever half a matter. A matter open elsewhere is never replaced.
    static std::variant<MatterFile, MatterProblem> Create(const std::string& path, const MatterSettings& settings,
                                                          const std::vector<MatterCandidate>& candidates,
                                                          Existing existing = Existing::Refuse);
    // The matter at `path`, migrated to this version's schema when older.
    static std::variant<MatterFile, MatterProblem> Open(const std::string& path);

    MatterFile(MatterFile&& other) noexcept;
    MatterFile& operator=(MatterFile&& other) noexcept;
    ~MatterFile();

    const std::string& Path() const { return path_; }
    MatterHeader Header() const;
    MatterSettings Settings() const;
    std::vector<MatterCandidate> Candidates() const;
    std::vector<MatterRun> Runs() const;

    // Each gives what went wrong (a full disk, a lost file), or nothing.
    std::optional<MatterProblem> SetHeader(HeaderField field, const std::string& text);
    // Records a run, its hits and the readings it left unjudged, at once.
    std::optional<MatterProblem> AddRun(const MatterRun& run, const std::vector<Hit>& hits,
                                        const UnjudgedReadings& unjudged = {});
    // Sets the review of the hit of `candidate` known by `key` (HitKey),
    // dated now; the review stays with the hit through later runs.
    std::optional<MatterProblem> SetReview(const std::string& candidate, const std::string& key, ReviewState state,
                                         const std::string& note);

    // The hits of the last run in rank order, then those of the run before
    // that it no longer found; each with its review and change.
    std::vector<ReviewedHit> LastHits() const;
    // The readings the last run left unjudged, in the order it read them.
    UnjudgedReadings LastUnjudged() const;

    // A copy of the whole matter at `path`, made aside and moved over it.
    std::optional<MatterProblem> CopyTo(const std::string& path) const;

private:
    MatterFile(std::string path, sqlite3* db, int lock);
    void Close();
    std::optional<MatterProblem> Execute(const char* sql) const;

    std::string path_;
    sqlite3* db_ = nullptr;
    int lock_ = -1;
};

// The current local time as the file writes dates: 2027-01-04 21:05:00.
std::string LocalTimeText();

}  // namespace matter
