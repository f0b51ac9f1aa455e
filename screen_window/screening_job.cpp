// The window's screening run: the one screening job on a thread of its own.
#include "screen_window/screening_job.h"

#include <new>
#include <system_error>
#include <thread>

#include "engine/loaded_tables.h"
#include "screen/visible_text.h"
#include "screen_window/database_register.h"
#include "screen_window/file_start.h"

namespace screen_window {
namespace {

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

// Screens on the screen's own thread and gives the table's rows. Memory that
// runs out while the rows are made leaves a message, not half a table.
std::vector<ResultRow> Complete(FinishedScreen& finished, const engine::LoadedTables& tables,
                                ScreeningProgress& progress) {
    ProgressObserver observer(progress);
    const ScreeningRequest& request = finished.request;
    std::string path = request.registerPath;
    std::string dataDate;
    if (request.database) {
        std::string problem;
        const std::optional<std::string> snapshot = DatabaseSnapshot(path, request.allStatuses, dataDate, problem);
        if (!snapshot) {
            finished.failure.emplace();
            finished.failure->kind = screen::ScreenFailureKind::Unreadable;
            finished.failure->message = problem;
            return {};
        }
        path = *snapshot;
    }
    screen::ScreenOutcome outcome = screen::RunScreenJob({request.layout, request.settings}, path, tables, &observer);
    finished.registerBytes = outcome.registerBytes;
    finished.failure = std::move(outcome.failure);
    if (!outcome.results) return {};
    try {
        auto screened = std::make_shared<ScreenedResults>();
        screened->results = std::move(outcome.results);
        screened->listed = std::move(outcome.listed);
        screened->details = std::move(outcome.details);
        if (screened->details) screened->details->dataDate = dataDate;
        screened->candidates = request.settings.candidates;
        std::vector<ResultRow> rows = ResultsModel::RowsOf(*screened);
        finished.screened = std::move(screened);
        return rows;
    } catch (const std::bad_alloc&) {
        finished.screened.reset();
        finished.failure.emplace();
        finished.failure->kind = screen::ScreenFailureKind::Memory;
        finished.failure->message = "out of memory";
        return {};
    }
}

std::string Quoted(const std::string& text) { return "'" + screen::VisibleText(text) + "'"; }

// 候補 'name'、N 行目: the candidate and the register's line a failure met.
std::string AtLine(const FinishedScreen& finished) {
    const screen::ScreenFailure& failure = *finished.failure;
    return "候補 " + Quoted(finished.request.settings.candidates[*failure.candidate]) + "、" +
           std::to_string(failure.line) + " 行目";
}

}  // namespace

// The library's message follows in brackets: it names the file, the table
// or the line's fault.
std::string FailureText(const FinishedScreen& finished) {
    if (!finished.failure) return {};
    const screen::ScreenFailure& failure = *finished.failure;
    const std::string detail = "（" + failure.message + "）";
    using Kind = screen::ScreenFailureKind;
    switch (failure.kind) {
        case Kind::Cancelled: return {};
        case Kind::Unreadable: return "登録簿を開けないか、終わりまで読めません" + detail;
        case Kind::Columns: return "登録簿 " + Quoted(finished.request.registerPath) + " の見出しに使える列がありません" + detail;
        case Kind::Tables: return "係数の表を読めません" + detail;
        case Kind::TableLookup: return AtLine(finished) + "で係数の表を引けません" + detail;
        case Kind::StrictLine: return AtLine(finished) + "を判断できません" + detail;
        case Kind::TemporaryFile: return "一時ファイルを読み戻せません" + detail;
        case Kind::Memory: return "メモリが足りず、調査をやめました。表示を上位の件数にするか、候補を減らしてください";
        case Kind::Threads: return "調査のスレッドを始められません" + detail;
    }
    return failure.message;
}

ScreeningJob::ScreeningJob(std::shared_ptr<const engine::LoadedTables> tables, Finished onFinished, QObject* parent)
    : QObject(parent), tables_(std::move(tables)), onFinished_(std::move(onFinished)) {}

ScreeningJob::~ScreeningJob() {
    if (!worker_.joinable()) return;
    Stop();
    worker_.join();
}

bool ScreeningJob::Start(std::shared_ptr<FinishedScreen> finished, std::string& failure) {
    if (Running()) return false;
    progress_ = std::make_shared<ScreeningProgress>();
    registerPath_ = finished->request.registerPath;
    try {
        // The thread holds what it works on; the job outlives it, since its
        // end waits for the thread.
        worker_ = std::thread([this, finished, progress = progress_, tables = tables_] {
            std::vector<ResultRow> rows = Complete(*finished, *tables, *progress);
            QMetaObject::invokeMethod(
                this, [this, finished, rows = std::move(rows)]() mutable { Ended(finished, std::move(rows)); },
                Qt::QueuedConnection);
        });
    } catch (const std::system_error& error) {
        failure = error.what();
        return false;
    }
    return true;
}

void ScreeningJob::Stop() {
    if (!Running()) return;
    progress_->Stop();
    ReleaseWaitingReader(registerPath_);
}

void ScreeningJob::Ended(std::shared_ptr<FinishedScreen> finished, std::vector<ResultRow> rows) {
    worker_.join();
    onFinished_(std::move(finished), std::move(rows));
}

}  // namespace screen_window
