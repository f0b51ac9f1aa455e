// Screening a register file through the screening library's one entry
// point, stopping on request and telling how far it has come.
#include "screen_window/register_screening.h"

#include <exception>
#include <new>
#include <variant>

#include "engine/loaded_tables.h"
#include "platform/core/errors.h"
#include "platform/text/cp932_text.h"
#include "screen/candidate_check.h"
#include "screen/register_header.h"
#include "screen/register_source.h"

namespace screen_window {
namespace {

std::string Named(const std::string& path) { return "'" + path + "'"; }

// Passes the screen's progress on to the window, and its request to stop.
class ProgressObserver : public screen::ScreenObserver {
public:
    explicit ProgressObserver(ScreeningProgress& progress) : progress_(progress) {}

    void Progressed(const screen::ScreenProgress& now) override {
        if (now.bytesTotal) progress_.SetTotal(*now.bytesTotal);
        progress_.Report(now.bytesDone, now.linesDone);
    }
    bool StopRequested() override { return progress_.StopRequested(); }

private:
    ScreeningProgress& progress_;
};

// The first table failure of the results, as a message naming its line.
std::string TableFailureOf(const screen::RegisterResults& results, const std::vector<std::string>& candidates) {
    for (std::size_t c = 0; c < results.candidates.size(); ++c) {
        const auto& failure = results.candidates[c].tableFailure;
        if (!failure) continue;
        return "candidate '" + candidates[c] + "', line " + std::to_string(failure->line) + ": " +
               platform::Cp932ToUtf8(failure->message);
    }
    return {};
}

void Screen(const ScreeningRequest& request, const engine::LoadedTables& tables, ScreeningProgress& progress,
            ScreeningOutcome& outcome) {
    screen::ScreenSettings settings = request.settings;
    settings.syntax = request.layout.syntax;
    settings.encoding = request.layout.encoding;
    settings.header = request.layout.header;
    screen::RequireTablesForScreen(tables, settings);
    std::string error;
    std::unique_ptr<screen::RegisterSource> source = screen::RegisterSource::Open(request.registerPath, error);
    if (!source) {
        outcome.failure = error;
        return;
    }
    outcome.registerBytes = source->Size();
    auto chosen = screen::ChooseColumns(request.layout, *source);
    if (auto* failure = std::get_if<screen::ColumnFailure>(&chosen)) {
        outcome.failure = failure->unreadable ? failure->message : Named(request.registerPath) + ": " + failure->message;
        return;
    }
    settings.columns = std::get<screen::RecordColumns>(chosen);
    ProgressObserver observer(progress);
    outcome.results = screen::Screen(*source, settings, tables, &observer);
    outcome.incomplete = outcome.results->incomplete;
    if (outcome.results->readFailure) outcome.failure = *outcome.results->readFailure;
    else outcome.failure = TableFailureOf(*outcome.results, request.settings.candidates);
}

}  // namespace

ScreeningOutcome RunScreening(const ScreeningRequest& request, const engine::LoadedTables& tables,
                              ScreeningProgress& progress) {
    ScreeningOutcome outcome;
    try {
        Screen(request, tables, progress, outcome);
    } catch (const platform::Exception& failure) {
        outcome = ScreeningOutcome{};
        outcome.failure = platform::Cp932ToUtf8(failure.Message());
    } catch (const std::bad_alloc&) {
        outcome = ScreeningOutcome{};
        outcome.failure = "out of memory: the screen was given up";
    } catch (const std::exception& failure) {
        outcome = ScreeningOutcome{};
        outcome.failure = failure.what();
    }
    return outcome;
}

}  // namespace screen_window
