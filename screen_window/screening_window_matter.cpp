// The screening window's matter: saving and opening it, the reviews, the
// note and the header written through to its file, and its report.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <sstream>

#include "matter/matter_report.h"
#include "matter/matter_settings.h"
#include "matter/register_identity.h"
#include "matter/run_hits.h"
#include "screen_window/hit_reviews.h"
#include "screen_window/layout_box.h"
#include "screen_window/matter_pane.h"
#include "screen_window/report_file.h"
#include "screen_window/results_filter.h"
#include "screen_window/review_note.h"
#include "screen_window/screening_window.h"

namespace screen_window {
namespace {

// Every literal of this file that is shown on screen goes through here, since the source holds its
// Japanese as UTF-8 bytes.
QString Ja(const char* text) { return QString::fromUtf8(text); }
QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

// The key in QSettings of a string list, the newest matter first, that RememberMatter writes and
// FillRecentMatters reads.
constexpr const char* kRecentMattersKey = "matters/recent";
constexpr int kRecentMatters = 8;
constexpr const char* kMatterFiles = "案件 (*.ruzm);;全てのファイル (*)";

// The review filter's choices after 全ての評価: the four states in the
// order of matter::ReviewState, then the new hits only.
constexpr int kNewOnlyChoice = 5;

// One review a key can set. BuildMatterSide turns each entry into a single action of the table, so
// the shortcut and the menu line cannot drift apart.
struct ReviewKey {
    matter::ReviewState state;
    Qt::Key key;
    const char* label;
};
constexpr ReviewKey kReviewKeys[] = {
    {matter::ReviewState::Consider, Qt::Key_1, "要検討(&1)"},
    {matter::ReviewState::Clear, Qt::Key_2, "問題なし(&2)"},
    {matter::ReviewState::Excluded, Qt::Key_3, "除外(&3)"},
    {matter::ReviewState::Unreviewed, Qt::Key_0, "未確認に戻す(&0)"},
};

// The job as the matter keeps it. SaveMatterTo stores its settings and MatterRefusal compares
// against them, so both must go through here to stay comparable.
screen::ScreenJob JobOf(const FinishedScreen& finished) { return {finished.request.layout, finished.request.settings}; }

// The candidates screened, each with the mark as written it is a reading of.
std::vector<matter::MatterCandidate> CandidatesOf(const FinishedScreen& finished) {
    std::vector<matter::MatterCandidate> candidates;
    for (const std::string& name : finished.request.settings.candidates) {
        // The first line with that name wins when several candidate lines give the same one; a
        // name with no line is kept, with an empty written form.
        const auto line = std::find_if(finished.candidates.begin(), finished.candidates.end(),
                                       [&](const screen::CandidateLine& candidate) { return candidate.name == name; });
        candidates.push_back({name, line == finished.candidates.end() ? std::string() : line->written});
    }
    return candidates;
}

// The groups as the field's text, parted by single spaces: two groups give "A B". No filter gives
// an empty text, which is how OpenMatter clears the field.
std::string GroupsText(const std::optional<screen::GroupFilter>& groups) {
    std::string text;
    if (groups) {
        for (const screen::SimilarGroup& group : groups->Wanted()) text += (text.empty() ? "" : " ") + std::string(screen::GroupText(group));
    }
    return text;
}

// Records the finished screen as the matter's next run.
std::optional<matter::MatterProblem> AddRun(matter::MatterFile& file, const FinishedScreen& finished) {
    // Needs finished.screened to be set; both callers check it first. The register is identified
    // before anything is written, so one that cannot be read gives a problem and leaves the matter
    // without a new run.
    std::string failure;
    const std::string& path = finished.request.registerPath;
    const std::optional<matter::RegisterIdentity> identity = matter::IdentifyRegister(path, failure);
    if (!identity) return matter::MatterProblem{matter::MatterProblemKind::Unreadable, path, failure};
    const ScreenedResults& screened = *finished.screened;
    // The same list goes to the hits and to the unjudged, so both refer to the same candidates as
    // written.
    const std::vector<matter::MatterCandidate> candidates = CandidatesOf(finished);
    const std::vector<matter::Hit> hits = matter::HitsOf(screened.results.get(), screened.listed, candidates);
    return file.AddRun(matter::RunOf(screened.results.get(), *identity, hits.size()), hits,
                       matter::UnjudgedOf(screened.results.get(), candidates));
}

}  // namespace

// Stays disabled until ShowMatterReviews finds a matter open, as there are no reviews to filter by
// before that.
QComboBox* ScreeningWindow::BuildReviewFilter(QWidget* parent) {
    reviewFilter_ = new QComboBox(parent);
    reviewFilter_->addItems({Ja("全ての評価"), Ja("未確認"), Ja("要検討"), Ja("問題なし"), Ja("除外"), Ja("新規のみ")});
    reviewFilter_->setAccessibleName(Ja("評価で絞り込む"));
    reviewFilter_->setEnabled(false);
    // Connected after the items are added: the first item moves the index from -1 to 0, and the
    // handler would then already reach for the proxy.
    connect(reviewFilter_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The index less one is the state's number: choice 2 (要検討) gives state 1, choice 0 gives
        // no state and no restriction, and choice 5 gives no state but the new hits only.
        const bool state = index >= 1 && index < kNewOnlyChoice;
        proxy_->SetReviewChoice(state ? std::optional<int>(index - 1) : std::nullopt, index == kNewOnlyChoice);
    });
    return reviewFilter_;
}

// Needs table_ to exist, as the review actions are added to it. The tabs passed in move into the
// returned widget, above the note.
QWidget* ScreeningWindow::BuildMatterSide(QTabWidget* tabs) {
    matterPane_ = new MatterPane([this](matter::HeaderField field, const std::string& text) { WriteHeader(field, text); },
                                 tabs);
    tabs->addTab(matterPane_, Ja("案件(&M)"));
    auto* side = new QWidget(this);
    auto* column = new QVBoxLayout(side);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(tabs, 1);
    note_ = new ReviewNote([this](const std::string& note) { WriteNote(note); }, side);
    column->addWidget(note_);
    for (const ReviewKey& review : kReviewKeys) {
        auto* action = new QAction(Ja(review.label), table_);
        action->setShortcut(QKeySequence(review.key));
        // The keys work only while the table itself has the focus, so a 1 typed in the note or the
        // filter field stays text.
        action->setShortcutContext(Qt::WidgetShortcut);
        // The state is copied into the handler, which outlives this loop's reference.
        connect(action, &QAction::triggered, this, [this, state = review.state] { ReviewSelected(state); });
        table_->addAction(action);
    }
    // The table's own actions become its context menu, so the four added above need no separate
    // menu.
    table_->setContextMenuPolicy(Qt::ActionsContextMenu);
    return side;
}

void ScreeningWindow::AddMatterActions(QMenu* file) {
    file->addSeparator();
    file->addAction(Ja("案件を開く(&P)..."), this, [this] { ChooseMatterFile(false); });
    file->addAction(Ja("案件を保存(&M)..."), this, [this] { ChooseMatterFile(true); });
    recentMatters_ = file->addMenu(Ja("最近の案件(&R)"));
    // Filled anew at each showing, because matters are opened and files vanish while the window is
    // up.
    connect(recentMatters_, &QMenu::aboutToShow, this, [this] { FillRecentMatters(); });
    FillRecentMatters();
    file->addAction(Ja("案件の報告を保存(&T)..."), this, [this] { ChooseMatterReportFile(); });
    file->addAction(Ja("案件を閉じる(&L)"), this, [this] { CloseMatter(); });
}

void ScreeningWindow::ChooseMatterFile(bool save) {
    const QString path = save ? QFileDialog::getSaveFileName(this, Ja("案件を保存"), QString(), Ja(kMatterFiles))
                              : QFileDialog::getOpenFileName(this, Ja("案件を開く"), QString(), Ja(kMatterFiles));
    // An empty path means that the dialog was cancelled.
    if (path.isEmpty()) return;
    if (save) SaveMatterTo(path);
    else OpenMatter(path);
}

void ScreeningWindow::ChooseMatterReportFile() {
    if (!matter_) return ShowMessage(Ja("開いている案件がありません。"));
    const QString path = QFileDialog::getSaveFileName(this, Ja("案件の報告を保存"), QString(),
                                                      Ja("HTML (*.html);;表計算用CSV (*.csv)"));
    if (!path.isEmpty()) SaveMatterReportTo(path);
}

void ScreeningWindow::ShowMatterProblem(const matter::MatterProblem& problem) {
    ShowMessage(FromUtf8(matter::MatterProblemText(problem, screen::ReportLanguage::Japanese)));
}

void ScreeningWindow::RememberMatter(const QString& path) {
    QStringList recent = QSettings().value(kRecentMattersKey).toStringList();
    // Made absolute so that one file reached by different relative paths has one entry.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Taken out before it is put in front, so reopening a matter moves it up rather than listing
    // it twice. With eight others remembered, a ninth pushes out the oldest.
    recent.removeAll(absolute);
    recent.prepend(absolute);
    while (recent.size() > kRecentMatters) recent.removeLast();
    QSettings().setValue(kRecentMattersKey, recent);
}

void ScreeningWindow::FillRecentMatters() {
    recentMatters_->clear();
    for (const QString& path : QSettings().value(kRecentMattersKey).toStringList()) {
        // A file that is gone is left out of the menu but stays in the settings, so it shows again
        // if it comes back, say on a drive plugged in later.
        if (QFileInfo::exists(path)) recentMatters_->addAction(path, this, [this, path] { OpenMatter(path); });
    }
    if (recentMatters_->isEmpty()) recentMatters_->addAction(Ja("(なし)"))->setEnabled(false);
}

// Takes one of three ways: the open matter's own path needs no saving, another path gets a copy of
// the open matter, and with none open a new matter is made of the last screen. False comes with a
// message, and the window's matter is then as it was.
bool ScreeningWindow::SaveMatterTo(const QString& path) {
    // The screen running was never checked against a matter's settings.
    if (Screening()) {
        ShowMessage(Ja("調査中は案件を保存できません。"));
        return false;
    }
    const std::string target = path.toStdString();
    if (matter_ && QFileInfo(path) == QFileInfo(QString::fromStdString(matter_->Path()))) {
        ShowMessage(Ja("案件は入力のたびにこのファイルに書き込まれています: ") + path);
        return true;
    }
    if (matter_) {
        // The copy is made and opened before matter_ is replaced, so a failure at either step
        // leaves the earlier matter in use. From then on reviews go to the copy.
        if (const auto problem = matter_->CopyTo(target)) {
            ShowMatterProblem(*problem);
            return false;
        }
        auto opened = matter::MatterFile::Open(target);
        if (auto* problem = std::get_if<matter::MatterProblem>(&opened)) {
            ShowMatterProblem(*problem);
            return false;
        }
        matter_ = std::move(std::get<matter::MatterFile>(opened));
    } else {
        // A screen that stopped or failed has no full list of hits, so it cannot become a matter's
        // first run.
        if (!finished_ || !finished_->screened || finished_->failure) {
            ShowMessage(Ja("案件にする調査結果がありません。調査を終えてから保存してください。"));
            return false;
        }
        auto made = matter::MatterFile::Create(target, matter::SettingsOf(JobOf(*finished_)), CandidatesOf(*finished_),
                                               matter::MatterFile::Existing::Replace);
        if (auto* problem = std::get_if<matter::MatterProblem>(&made)) {
            ShowMatterProblem(*problem);
            return false;
        }
        matter::MatterFile file = std::move(std::get<matter::MatterFile>(made));
        // The new matter is held locally until its first run is recorded; only then does it become
        // the window's.
        if (const auto problem = AddRun(file, *finished_)) {
            ShowMatterProblem(*problem);
            return false;
        }
        matter_ = std::move(file);
    }
    RememberMatter(path);
    matterPane_->Show(path, matter_->Header());
    ShowMatterReviews();
    ShowMessage(Ja("案件を保存しました: ") + path);
    return true;
}

// True means that the matter is open, even when its last run cannot be shown again because it has
// no run, or its register is gone or changed; a message then tells what to do next.
bool ScreeningWindow::OpenMatter(const QString& path) {
    if (Screening()) {
        ShowMessage(Ja("調査中は案件を開けません。"));
        return false;
    }
    // The matter open here again: its lock is this window's own.
    if (matter_ && QFileInfo(path) == QFileInfo(QString::fromStdString(matter_->Path()))) CloseMatter();
    auto opened = matter::MatterFile::Open(path.toStdString());
    if (auto* problem = std::get_if<matter::MatterProblem>(&opened)) {
        ShowMatterProblem(*problem);
        return false;
    }
    matter::MatterFile& file = std::get<matter::MatterFile>(opened);
    // The settings are read before any field changes, so a matter with unreadable ones leaves the
    // fields as they were and a different matter still open.
    const auto read = matter::JobOf(file.Settings());
    if (auto* wrong = std::get_if<std::string>(&read)) {
        ShowMessage(Ja("案件の条件を読めません: ") + path + QStringLiteral(": ") + FromUtf8(*wrong));
        return false;
    }
    const screen::ScreenJob& job = std::get<screen::ScreenJob>(read);
    // Moves out of `opened`; from here on the matter is reached through matter_ only.
    matter_ = std::move(file);
    std::vector<std::string> names;
    for (const matter::MatterCandidate& candidate : matter_->Candidates()) names.push_back(candidate.name);
    SetCandidates(names);
    fold_->setChecked(job.settings.fold);
    pad_->setChecked(job.settings.pad);
    parts_->setChecked(job.settings.parts);
    // A limit on the best goes before keeping all, so settings with both are shown as Best.
    const ListedMarks listed = job.settings.keepBest ? ListedMarks::Best
                               : job.settings.keepAll ? ListedMarks::All
                                                      : ListedMarks::Similar;
    // Relies on the box listing its choices in the order of ListedMarks.
    listed_->setCurrentIndex(static_cast<int>(listed));
    // Capped before the cast, as the stored count is wider than the box's int: 2,000,000 becomes
    // 1,000,000.
    if (job.settings.keepBest) top_->setValue(static_cast<int>(std::min<std::size_t>(*job.settings.keepBest, 1000000)));
    groups_->setText(FromUtf8(GroupsText(job.settings.groups)));
    // The table of another screen goes: the matter's own is shown next.
    model_->Show(nullptr, {});
    // Cleared before the four refreshes below, so that none of them can draw the earlier screen's
    // data from it.
    finished_.reset();
    ShowSummary();
    ShowChart();
    ShowSkippedLines();
    ShowEvidence();
    RememberMatter(path);
    matterPane_->Show(path, matter_->Header());
    ShowMatterReviews();
    const std::vector<matter::MatterRun> runs = matter_->Runs();
    if (runs.empty()) {
        ShowMessage(Ja("案件を開きました。調査する で最初の調査をします。"));
        return true;
    }
    const matter::RegisterIdentity& last = runs.back().registerFile;
    // A path of "-" is treated like a register that no longer exists: the user has to choose one.
    if (last.path == "-" || !QFileInfo::exists(FromUtf8(last.path))) {
        ShowMessage(Ja("前回の登録簿がありません: ") + FromUtf8(last.path) + Ja("。登録簿を選んで 調査する で監視の調査をします。"));
        return true;
    }
    OpenRegister(FromUtf8(last.path));
    // Must follow OpenRegister, which proposes a layout of its own; the matter's layout then takes
    // its place.
    layout_->Show(job.layout);
    std::string failure;
    const auto now = matter::IdentifyRegister(last.path, failure);
    // Size and checksum must both match: an edit that keeps the size still changes the checksum. A
    // register that cannot be read counts as changed too, so the old run is not passed off as
    // current.
    if (!now || now->size != last.size || now->checksum != last.checksum) {
        ShowMessage(Ja("登録簿が前回の調査 (") + FromUtf8(runs.back().date) +
                    Ja(") から変わっています。調査する で監視の調査をし、新規の商標を示します。"));
        return true;
    }
    // The same data gives the same hits: shown again, not recorded again.
    recordRun_ = false;
    StartScreen();
    // When the screen did not start, no RecordMatterRun follows to set the flag back, and the next
    // real run would go unrecorded.
    if (!Screening()) recordRun_ = true;
    return true;
}

// Only the matter goes; the fields and the table's results stay, now without reviews.
void ScreeningWindow::CloseMatter() {
    matter_.reset();
    matterPane_->ShowNone();
    ShowMatterReviews();
}

bool ScreeningWindow::SaveMatterReportTo(const QString& path) {
    if (!matter_) {
        ShowMessage(Ja("開いている案件がありません。"));
        return false;
    }
    std::ostringstream text;
    // The report is made from what the matter's file holds, not from the table, so filters and the
    // selection have no effect on it.
    const matter::MatterContents contents = matter::ReadContents(*matter_);
    if (ReportKindFor(path.toStdString()) == ReportKind::Csv) matter::WriteMatterCsv(contents, true, text);
    else matter::WriteMatterHtml(contents, text);
    // Written aside and moved over the file once whole.
    QSaveFile file(path);
    const std::string bytes = text.str();
    // The steps run in order and stop at the first failure. Until commit succeeds, an existing
    // file at the path keeps its old content.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), static_cast<qint64>(bytes.size())) < 0 ||
        !file.commit()) {
        ShowMessage(Ja("報告を保存できません: ") + path + QStringLiteral(": ") + file.errorString());
        return false;
    }
    ShowMessage(Ja("案件の報告を保存しました: ") + path);
    return true;
}

// Why the requested screen may not run under the open matter, or nothing when it may. Runs of one
// matter are compared with each other, so they must share settings and candidates.
std::optional<QString> ScreeningWindow::MatterRefusal(const FinishedScreen& request) const {
    if (!matter_) return std::nullopt;
    if (const auto differs = matter::SettingsDifference(matter_->Settings(), matter::SettingsOf(JobOf(request)))) {
        return Ja("この案件は別の条件で調査しています (") + FromUtf8(*differs) +
               Ja(")。条件を案件のものに戻すか、案件を閉じてください。");
    }
    std::vector<std::string> kept;
    for (const matter::MatterCandidate& candidate : matter_->Candidates()) kept.push_back(candidate.name);
    // The order counts as well: a matter of A, B refuses a screen of B, A.
    if (kept != request.request.settings.candidates) {
        return Ja("この案件の候補と異なります。候補を案件のものに戻すか、案件を閉じてください。");
    }
    return std::nullopt;
}

void ScreeningWindow::RecordMatterRun() {
    // Read and set back at once, so that whichever way this method returns, the next screen is
    // recorded.
    const bool record = recordRun_;
    recordRun_ = true;
    if (!matter_ || !finished_) return ShowMatterReviews();
    if (record && finished_->screened && !finished_->failure) {
        if (const auto problem = AddRun(*matter_, *finished_)) ShowMatterProblem(*problem);
    } else if (record) {
        // Added to the message already shown, so the reason for the stop stays readable. A rerun
        // on opening a matter gets no such note, as it was never to be recorded.
        ShowMessage(message_->text() + Ja(" (途中で止まった調査は案件に記録しません)"));
    }
    ShowMatterReviews();
}

void ScreeningWindow::ShowMatterReviews() {
    if (!matter_) {
        reviews_.reset();
        model_->ShowReviews(nullptr);
        // Back to all reviews, which lifts the filter through the box's handler; otherwise rows
        // could stay hidden with the box disabled.
        reviewFilter_->setCurrentIndex(0);
        reviewFilter_->setEnabled(false);
    } else {
        // Built from the hits of the matter's last run and shared with the model, so a review that
        // WriteReview sets here is the one the table reads.
        reviews_ = std::make_shared<HitReviews>(matter_->LastHits());
        model_->ShowReviews(reviews_);
        reviewFilter_->setEnabled(true);
        matterPane_->ShowGone(reviews_->Gone());
    }
    ShowReviewNote();
}

// Opens the note for the current row, or shuts it with the reason: no matter, no current row (no
// text), or a mark the last run does not hold.
void ScreeningWindow::ShowReviewNote() {
    if (!matter_) return note_->Shut(Ja("案件を保存すると、商標ごとに所見を書けます。"));
    const QModelIndex current = table_->selectionModel()->currentIndex();
    if (!current.isValid()) return note_->Shut({});
    // The table's rows are the proxy's, sorted and filtered, so they are mapped to the model's
    // before it is asked.
    const HitReview* review = model_->ReviewOf(proxy_->mapToSource(current).row());
    if (!review) return note_->Shut(Ja("この商標は案件の最後の調査にありません。"));
    note_->Show(review->review.note);
}

void ScreeningWindow::WriteNote(const std::string& note) {
    const QModelIndex current = table_->selectionModel()->currentIndex();
    if (!matter_ || !current.isValid()) return;
    const int row = proxy_->mapToSource(current).row();
    // Changes the note and keeps the state; ReviewSelected does the reverse.
    if (const HitReview* review = model_->ReviewOf(row)) WriteReview(row, review->review.state, note);
}

// Needs an open matter and a row with a review; both callers check this first. The row is the
// model's, not the table's.
bool ScreeningWindow::WriteReview(int row, matter::ReviewState state, const std::string& note) {
    const std::string candidate = model_->CandidateOf(row);
    const std::string key = model_->KeyOf(row);
    // The file comes first: when writing fails, the shown review stays as the file has it.
    if (const auto problem = matter_->SetReview(candidate, key, state, note)) {
        ShowMatterProblem(*problem);
        return false;
    }
    reviews_->Set(candidate, key, {state, note, matter::LocalTimeText()});
    // That row alone: a whole table sorted and filtered again at each key
    // typed in a note would be slow on many rows.
    model_->ReviewChanged(row);
    return true;
}

void ScreeningWindow::ReviewSelected(matter::ReviewState state) {
    if (!matter_) {
        return ShowMessage(Ja("評価は案件に書き込みます。先に ファイル → 案件を保存 で案件を作ってください。"));
    }
    std::vector<int> rows;
    // All rows are gathered as model rows before any is written. A written review can move or hide
    // its row, as when 未確認 is filtered and a mark becomes 要検討, and the view's indexes would then
    // no longer fit.
    for (const QModelIndex& index : table_->selectionModel()->selectedRows()) rows.push_back(proxy_->mapToSource(index).row());
    for (const int row : rows) {
        // A hit of a screen the matter did not record has no review to set.
        const HitReview* review = model_->ReviewOf(row);
        // Stops at the first failure, so its message is not repeated for each row left; the rows
        // written before it keep their new state.
        if (review && !WriteReview(row, state, review->review.note)) break;
    }
    ShowReviewNote();
}

void ScreeningWindow::WriteHeader(matter::HeaderField field, const std::string& text) {
    // The pane's fields can still report an edit with no matter open; there is then nothing to
    // write to.
    if (!matter_) return;
    if (const auto problem = matter_->SetHeader(field, text)) ShowMatterProblem(*problem);
}

}  // namespace screen_window
