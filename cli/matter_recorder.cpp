// Saving a screen into a matter from the command line.
#include "cli/matter_recorder.h"

#include <sys/stat.h>

#include <ostream>

#include "cli/exit_codes.h"
#include "matter/matter_settings.h"
#include "matter/register_identity.h"
#include "matter/run_hits.h"
#include "screen/visible_text.h"

namespace cli {
namespace {

bool Exists(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

// The candidates screened, each with the mark as written it is a reading
// of: as given, or for a re-run as the matter keeps them.
std::vector<matter::MatterCandidate> MatterCandidates(const std::vector<screen::CandidateLine>& lines,
                                                      const std::vector<matter::MatterCandidate>& kept) {
    std::vector<matter::MatterCandidate> candidates;
    for (const screen::CandidateLine& line : lines) {
        if (!line.refusal) candidates.push_back({line.name, line.written});
    }
    if (candidates.size() != kept.size()) return candidates;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (candidates[i].written.empty() && candidates[i].name == kept[i].name) candidates[i].written = kept[i].written;
    }
    return candidates;
}

}  // namespace

int ToldMatterProblem(const matter::MatterProblem& problem, const char* command, std::ostream& err) {
    err << command << matter::MatterProblemText(problem, screen::ReportLanguage::English) << '\n';
    switch (problem.kind) {
        case matter::MatterProblemKind::Locked: return kExitTemporaryFailure;
        case matter::MatterProblemKind::Unwritable: return kExitIoError;
        case matter::MatterProblemKind::Exists:
        case matter::MatterProblemKind::NotMatter:
        case matter::MatterProblemKind::Damaged:
        case matter::MatterProblemKind::Newer: return kExitBadRegisterLine;
        case matter::MatterProblemKind::Unreadable: break;
    }
    return kExitNoInput;
}

std::variant<MatterRecorder, matter::MatterProblem> MatterRecorder::Prepare(const std::string& path) {
    if (!Exists(path)) return MatterRecorder(path, std::nullopt);
    auto opened = matter::MatterFile::Open(path);
    if (auto* problem = std::get_if<matter::MatterProblem>(&opened)) return *problem;
    return MatterRecorder(path, std::move(std::get<matter::MatterFile>(opened)));
}

MatterRecorder::MatterRecorder(matter::MatterFile&& file) : path_(file.Path()), file_(std::move(file)) {}

std::optional<std::string> MatterRecorder::Refusal(const screen::ScreenJob& job, bool allMarks,
                                                   const std::vector<std::string>& candidates) const {
    if (!file_) return std::nullopt;
    if (const auto differs = matter::SettingsDifference(file_->Settings(), matter::SettingsOf(job, allMarks))) {
        return "'" + screen::VisibleText(path_) + "' was screened with other settings (" + *differs +
               "); screen into a new matter, or run 'vorud matter rerun'";
    }
    std::vector<std::string> kept;
    for (const matter::MatterCandidate& candidate : file_->Candidates()) kept.push_back(candidate.name);
    if (kept != candidates) {
        return "'" + screen::VisibleText(path_) + "' holds other candidates; screen into a new matter";
    }
    return std::nullopt;
}

std::optional<matter::MatterProblem> MatterRecorder::Record(const screen::ScreenJob& job, bool allMarks,
                                                            const std::vector<screen::CandidateLine>& lines,
                                                            const screen::ScreenOutcome& outcome,
                                                            const std::string& registerPath) {
    std::string failure;
    std::optional<matter::RegisterIdentity> identity = matter::IdentifyRegister(registerPath, failure);
    if (!identity) return matter::MatterProblem{matter::MatterProblemKind::Unreadable, registerPath, failure};
    if (identity->path == "-" && outcome.registerBytes) identity->size = *outcome.registerBytes;
    const std::vector<matter::MatterCandidate> candidates =
        MatterCandidates(lines, file_ ? file_->Candidates() : std::vector<matter::MatterCandidate>{});
    if (!file_) {
        auto made = matter::MatterFile::Create(path_, matter::SettingsOf(job, allMarks), candidates);
        if (auto* problem = std::get_if<matter::MatterProblem>(&made)) return *problem;
        file_ = std::move(std::get<matter::MatterFile>(made));
    }
    // A screen that judged no line has no results: a run without hits.
    const std::vector<matter::Hit> hits = matter::HitsOf(outcome.results.get(), outcome.listed, candidates);
    return file_->AddRun(matter::RunOf(outcome.results.get(), *identity, hits.size()), hits,
                         matter::UnjudgedOf(outcome.results.get(), candidates));
}

}  // namespace cli
