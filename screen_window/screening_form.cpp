// Turning the window's fields into a screening request.
#include "screen_window/screening_form.h"

#include <variant>

#include "register_db/register_database.h"
#include "screen/report_conditions.h"
#include "screen_window/candidate_refusal.h"
#include "screen_window/database_register.h"
#include "screen_window/skipped_lines_model.h"

namespace screen_window {
namespace {

// The options vorud would be given for the same screen, for the report.
screen::ScreenOptions OptionsOf(const FormValues& values, const ScreeningRequest& request, bool several) {
    const screen::ScreenSettings& settings = request.settings;
    screen::GivenScreenOptions given;
    if (settings.keepBest) given.top = std::to_string(*settings.keepBest);
    if (several) given.candidates = "";
    given.layout = values.layoutOptions;
    if (!values.groups.empty()) given.layout.emplace_back("--group", values.groups);
    if (request.allStatuses) given.status = "all";
    return screen::OptionsOfScreen(settings, given);
}

}  // namespace

std::optional<screen::GroupFilter> GoodsOf(const std::string& codes, std::string& problem) {
    if (codes.empty()) return std::nullopt;
    auto parsed = screen::ParseGroupList(codes);
    if (auto* bad = std::get_if<std::string>(&parsed)) {
        problem = "類似群コード「" + *bad + "」は 25A01 の形ではありません";
        return std::nullopt;
    }
    return screen::GroupFilter(std::get<std::vector<screen::SimilarGroup>>(parsed));
}

// The mark as written a candidate was made from, or "".
std::string WrittenOf(const FormValues& values, const std::string& name) {
    for (const auto& [reading, written] : values.writtenOf) {
        if (reading == name) return written;
    }
    return {};
}

std::shared_ptr<FinishedScreen> RequestOf(const FormValues& values, std::string& problem) {
    auto finished = std::make_shared<FinishedScreen>();
    ScreeningRequest& request = finished->request;
    request.registerPath = values.registerPath;
    if (request.registerPath.empty()) problem = "登録簿を選んでください。";
    if (problem.empty()) request.settings.groups = GoodsOf(values.groups, problem);
    const std::vector<std::string> names = CandidateNames(values.candidates);
    if (problem.empty() && names.empty()) problem = "候補を入力してください。";
    if (!problem.empty()) return nullptr;
    for (const std::string& name : names) {
        finished->candidates.push_back({name, CandidateRefusal(name, values.fold), WrittenOf(values, name)});
        if (!finished->candidates.back().refusal) request.settings.candidates.push_back(name);
    }
    if (request.settings.candidates.empty()) {
        problem = "候補は全て判断できません: ";
        for (const screen::CandidateLine& candidate : finished->candidates) {
            if (&candidate != &finished->candidates.front()) problem += '\n';
            problem += candidate.name + ": " + *candidate.refusal;
        }
        return nullptr;
    }
    // A database has its own columns, whatever the form says of exports.
    request.database = register_db::FileIsRegisterDatabase(request.registerPath);
    request.layout = request.database ? DatabaseLayout() : values.layout;
    request.allStatuses = request.database && values.allStatuses;
    if (const auto wrong = screen::LayoutProblem(request.layout)) {
        problem = *wrong;
        return nullptr;
    }
    request.settings.fold = values.fold;
    request.settings.pad = values.pad;
    request.settings.parts = values.parts;
    request.settings.keepAll = values.listed != ListedMarks::Similar;
    if (values.listed == ListedMarks::Best) request.settings.keepBest = values.top;
    request.settings.recordSkips = true;
    request.settings.skippedLinesKept = kSkippedLinesListed;
    finished->options = OptionsOf(values, request, names.size() > 1);
    return finished;
}

}  // namespace screen_window
