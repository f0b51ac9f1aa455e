// The matter commands: each opens the matter (and so locks it), does its part
// and tells what went wrong in vorud's words.
#include "cli/matter_command.h"

#include <fcntl.h>
#include <unistd.h>

#include <ostream>
#include <sstream>
#include <variant>
#include <vector>

#include "cli/exit_codes.h"
#include "cli/matter_recorder.h"
#include "cli/result_output.h"
#include "cli/screen_command.h"
#include "engine/verdict.h"
#include "matter/matter_file.h"
#include "matter/matter_report.h"
#include "matter/matter_settings.h"
#include "register_db/register_database.h"
#include "register_db/register_export.h"
#include "screen/csv_report.h"
#include "screen/json_report.h"
#include "screen/report_row.h"
#include "screen/visible_text.h"

namespace cli {
namespace {

constexpr const char* kCommand = "vorud matter: ";

// The matter at `path`, or the exit code having told why not.
std::variant<matter::MatterFile, int> Opened(const std::string& path, std::ostream& err) {
    auto opened = matter::MatterFile::Open(path);
    if (auto* problem = std::get_if<matter::MatterProblem>(&opened)) return ToldMatterProblem(*problem, kCommand, err);
    return std::move(std::get<matter::MatterFile>(opened));
}

int Written(ResultOutput& out, std::ostream& err) {
    if (out.Finish()) return kExitSimilarityJudged;
    err << kCommand << "cannot write the results: " << out.FailureReason() << '\n';
    return kExitIoError;
}

// A TSV field: its tabs and line breaks would start another field or line.
std::string TsvField(std::string text) {
    for (char& c : text) {
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    }
    return text;
}

void WriteTsv(const matter::ReviewedHit& reviewed, std::ostream& out) {
    const matter::Hit& hit = reviewed.hit;
    out << TsvField(hit.candidate) << '\t' << TsvField(hit.id) << '\t' << TsvField(hit.reading) << '\t'
        << TsvField(hit.judgedAs) << '\t' << hit.valueN << '\t' << hit.valueT << '\t' << hit.TPlusN() << '\t'
        << screen::VerdictText(engine::VerdictIsSimilar(hit.TPlusN())) << '\t' << hit.readings << '\t'
        << matter::HitChangeText(reviewed.change) << '\t' << matter::ReviewStateText(reviewed.review.state) << '\t'
        << TsvField(reviewed.review.note) << '\t' << reviewed.review.date << '\n';
}

void WriteJson(const matter::ReviewedHit& reviewed, std::ostream& out) {
    const matter::Hit& hit = reviewed.hit;
    std::string line = "{";
    const auto text = [&](const char* name, std::string_view value) {
        if (line.size() > 1) line += ',';
        screen::AppendJsonString(name, line);
        line += ':';
        screen::AppendJsonString(value, line);
    };
    const auto number = [&](const char* name, std::int64_t value) {
        line += ',';
        screen::AppendJsonString(name, line);
        line += ':' + std::to_string(value);
    };
    text("candidate", hit.candidate);
    text("id", hit.id);
    text("reading", hit.reading);
    text("judged_as", hit.judgedAs);
    number("N", hit.valueN);
    number("T", hit.valueT);
    number("T+N", hit.TPlusN());
    text("verdict", screen::VerdictText(engine::VerdictIsSimilar(hit.TPlusN())));
    number("readings", hit.readings);
    text("change", matter::HitChangeText(reviewed.change));
    text("review", matter::ReviewStateText(reviewed.review.state));
    text("note", reviewed.review.note);
    text("reviewed", reviewed.review.date);
    out << line << "}\n";
}

// A run's fields, named as the JSON and CSV name them; `text` for those
// JSON quotes.
struct RunField {
    const char* name;
    std::string value;
    bool text = false;
};

std::vector<RunField> RunFields(const matter::MatterRun& run) {
    const matter::RegisterIdentity& file = run.registerFile;
    const matter::RunCounts& counts = run.counts;
    return {{"run", std::to_string(run.number)},
            {"date", run.date, true},
            {"register", file.path, true},
            {"size", std::to_string(file.size)},
            {"checksum", file.checksum, true},
            {"data_date", file.dataDate, true},
            {"readings_read", std::to_string(counts.readingsRead)},
            {"judged", std::to_string(counts.judged)},
            {"similar", std::to_string(counts.similar)},
            {"skipped", std::to_string(counts.skipped)},
            {"listed", std::to_string(counts.listed)}};
}

void WriteRuns(const matter::MatterFile& file, MatterListFormat format, std::ostream& out) {
    const screen::CsvForm form{true, false};
    std::string line;
    const auto end = [&] {
        out << line << '\n';
        line.clear();
    };
    if (format == MatterListFormat::Csv) {
        for (const RunField& field : RunFields({})) screen::AppendCsvField(field.name, form, line);
        line.pop_back();
        end();
    }
    for (const matter::MatterRun& run : file.Runs()) {
        for (const RunField& field : RunFields(run)) {
            if (format == MatterListFormat::Csv) {
                screen::AppendCsvField(field.value, form, line);
            } else if (format == MatterListFormat::Json) {
                line += line.empty() ? "{" : ",";
                screen::AppendJsonString(field.name, line);
                line += ':';
                if (field.text) screen::AppendJsonString(field.value, line);
                else line += field.value;
            } else {
                line += (line.empty() ? "" : "\t") + TsvField(field.value);
            }
        }
        if (format == MatterListFormat::Csv) line.pop_back();
        if (format == MatterListFormat::Json) line += '}';
        end();
    }
}

void WriteHits(const matter::MatterFile& file, MatterListFormat format, bool changedOnly, std::ostream& out) {
    matter::MatterContents contents = matter::ReadContents(file);
    if (changedOnly) std::erase_if(contents.hits, [](const auto& hit) { return hit.change == matter::HitChange::Kept; });
    if (format == MatterListFormat::Csv) return matter::WriteMatterCsv(contents, false, out);
    for (const matter::ReviewedHit& hit : contents.hits) {
        if (format == MatterListFormat::Json) WriteJson(hit, out);
        else WriteTsv(hit, out);
    }
}

// Standard output where the screen's own report is not wanted.
class DiscardedOutput {
public:
    DiscardedOutput() : fd_(::open("/dev/null", O_WRONLY | O_CLOEXEC)), out_(fd_) {}
    ~DiscardedOutput() {
        if (fd_ >= 0) ::close(fd_);
    }
    ResultOutput& Stream() { return out_; }

private:
    int fd_;
    ResultOutput out_;
};

}  // namespace

int ShowMatter(const std::string& path, MatterListFormat format, MatterListing listing, ResultOutput& out,
               std::ostream& err) {
    auto opened = Opened(path, err);
    if (const int* code = std::get_if<int>(&opened)) return *code;
    const matter::MatterFile& file = std::get<matter::MatterFile>(opened);
    if (listing == MatterListing::Runs) WriteRuns(file, format, out);
    else WriteHits(file, format, listing == MatterListing::Changed, out);
    return Written(out, err);
}

int ReviewHit(const ReviewRequest& request, std::ostream& err) {
    auto opened = Opened(request.path, err);
    if (const int* code = std::get_if<int>(&opened)) return *code;
    matter::MatterFile& file = std::get<matter::MatterFile>(opened);
    std::vector<const matter::ReviewedHit*> found;
    const std::vector<matter::ReviewedHit> hits = file.LastHits();
    for (const matter::ReviewedHit& hit : hits) {
        if (matter::HitKey(hit.hit) != request.key) continue;
        if (request.candidate && hit.hit.candidate != *request.candidate) continue;
        found.push_back(&hit);
    }
    const std::string named = "'" + screen::VisibleText(request.key) + "'";
    if (found.empty()) {
        err << kCommand << "no hit " << named << " in the last run of '" << screen::VisibleText(request.path) << "'\n";
        return kExitBadRegisterLine;
    }
    if (found.size() > 1) {
        err << kCommand << "several candidates have the hit " << named << "; name one with --candidate\n";
        return kExitUsage;
    }
    const matter::ReviewedHit& hit = *found.front();
    const std::string note = request.note.value_or(hit.review.note);
    if (auto problem = file.SetReview(hit.hit.candidate, request.key, request.state, note)) {
        return ToldMatterProblem(*problem, kCommand, err);
    }
    return kExitSimilarityJudged;
}

int RerunMatter(const RerunRequest& request, ResultOutput& out, std::ostream& err) {
    auto opened = Opened(request.path, err);
    if (const int* code = std::get_if<int>(&opened)) return *code;
    matter::MatterFile& file = std::get<matter::MatterFile>(opened);
    auto job = matter::JobOf(file.Settings());
    if (auto* wrong = std::get_if<std::string>(&job)) {
        err << kCommand << screen::VisibleText(request.path) << ": " << *wrong << '\n';
        return kExitBadRegisterLine;
    }
    const std::vector<matter::MatterRun> runs = file.Runs();
    ScreenRequest screen;
    screen.layout = std::get<screen::ScreenJob>(job).layout;
    screen.settings = std::get<screen::ScreenJob>(job).settings;
    screen.settings.threads = request.threads;
    for (const matter::MatterCandidate& candidate : file.Candidates()) screen.candidateNames.push_back(candidate.name);
    if (request.registerPath) screen.registerPath = *request.registerPath;
    else if (!runs.empty() && runs.back().registerFile.path != "-") screen.registerPath = runs.back().registerFile.path;
    else {
        err << kCommand << "'" << screen::VisibleText(request.path) << "' names no register file; give the REGISTER\n";
        return kExitUsage;
    }
    // A register database is screened from its snapshot of the marks the
    // matter screens.
    if (register_db::FileIsRegisterDatabase(screen.registerPath)) {
        screen.database = matter::ScreensAllMarks(file.Settings()) ? register_db::StatusChoice::All
                                                                   : register_db::StatusChoice::Considered;
    }
    screen.directory = request.directory;
    MatterRecorder recorder(std::move(file));
    screen.matter = &recorder;
    DiscardedOutput discarded;
    // The screen's summary as it goes, its report not: what is new follows.
    if (const int code = RunScreen(screen, discarded.Stream(), err); code != kExitSimilarityJudged) return code;
    matter::MatterFile& after = *recorder.File();
    std::size_t fresh = 0;
    std::size_t gone = 0;
    for (const matter::ReviewedHit& hit : after.LastHits()) {
        fresh += hit.change == matter::HitChange::New ? 1 : 0;
        gone += hit.change == matter::HitChange::Gone ? 1 : 0;
    }
    WriteHits(after, MatterListFormat::Tsv, true, out);
    if (const int code = Written(out, err); code != kExitSimilarityJudged) return code;
    err << kCommand << "run " << after.Runs().size() << ": " << fresh << " new, " << gone << " gone\n";
    return request.exitChanged && fresh + gone > 0 ? kExitWatchChanged : kExitSimilarityJudged;
}

int ReportMatter(const std::string& path, MatterReportFormat format, bool excel, ResultOutput& out, std::ostream& err) {
    auto opened = Opened(path, err);
    if (const int* code = std::get_if<int>(&opened)) return *code;
    const matter::MatterContents contents = matter::ReadContents(std::get<matter::MatterFile>(opened));
    if (format == MatterReportFormat::Csv) matter::WriteMatterCsv(contents, excel, out);
    else matter::WriteMatterHtml(contents, out);
    return Written(out, err);
}

int SetMatterHeader(const HeaderRequest& request, ResultOutput& out, std::ostream& err) {
    auto opened = Opened(request.path, err);
    if (const int* code = std::get_if<int>(&opened)) return *code;
    matter::MatterFile& file = std::get<matter::MatterFile>(opened);
    const std::pair<matter::HeaderField, const std::optional<std::string>*> fields[] = {
        {matter::HeaderField::Client, &request.client},
        {matter::HeaderField::Title, &request.title},
        {matter::HeaderField::Investigator, &request.investigator},
        {matter::HeaderField::Conclusion, &request.conclusion}};
    bool any = false;
    for (const auto& [field, text] : fields) {
        if (!*text) continue;
        any = true;
        if (auto problem = file.SetHeader(field, **text)) return ToldMatterProblem(*problem, kCommand, err);
    }
    if (any) return kExitSimilarityJudged;
    const matter::MatterHeader header = file.Header();
    out << "client\t" << TsvField(header.client) << "\ntitle\t" << TsvField(header.title) << "\ninvestigator\t"
        << TsvField(header.investigator) << "\nconclusion\t" << TsvField(header.conclusion) << '\n';
    return Written(out, err);
}

}  // namespace cli
