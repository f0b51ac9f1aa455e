// A screen saved into a matter: the matter opened and its settings checked
// before the screen, the run and its hits recorded after it.
#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "matter/matter_file.h"
#include "matter/matter_problem.h"
#include "screen/candidate_check.h"
#include "screen/screen_job.h"

namespace cli {

// The exit code and message of a matter's problem, told on `err` after
// `command` ("vorud screen: ").
int ToldMatterProblem(const matter::MatterProblem& problem, const char* command, std::ostream& err);

class MatterRecorder {
public:
    // For the matter at `path`: one there is opened and held (locked) until
    // the run is recorded; none there is made only when the run is.
    static std::variant<MatterRecorder, matter::MatterProblem> Prepare(const std::string& path);
    // The matter already open, as vorud matter rerun has it.
    explicit MatterRecorder(matter::MatterFile&& file);

    // Whether the screen of `job` for `candidates` (of all the marks of a
    // register database with `allMarks`) may go into the matter: a matter
    // that has settings takes only runs screened alike. Gives the message
    // (English) when not.
    std::optional<std::string> Refusal(const screen::ScreenJob& job, bool allMarks,
                                       const std::vector<std::string>& candidates) const;

    // Records the finished screen of the candidates not refused as a run,
    // with the readings it left unjudged; the problem when it cannot.
    std::optional<matter::MatterProblem> Record(const screen::ScreenJob& job, bool allMarks,
                                                const std::vector<screen::CandidateLine>& candidates,
                                                const screen::ScreenOutcome& outcome, const std::string& registerPath);

    matter::MatterFile* File() { return file_ ? &*file_ : nullptr; }

private:
    MatterRecorder(std::string path, std::optional<matter::MatterFile> file)
        : path_(std::move(path)), file_(std::move(file)) {}

    std::string path_;
    std::optional<matter::MatterFile> file_;
};

}  // namespace cli
