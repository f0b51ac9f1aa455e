// The screening window's widgets and what they do.
#include "screen_window/screening_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QShortcut>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <variant>

#include "platform/input_method_handover.h"
#include "register_db/register_database.h"
#include "screen/candidate_list.h"
#include "screen/skip_reason.h"
#include "screen_window/band_chart.h"
#include "screen_window/dialog_places.h"
#include "screen_window/candidate_refusal.h"
#include "screen_window/evidence_pane.h"
#include "screen_window/file_start.h"
#include "screen_window/layout_box.h"
#include "screen_window/report_file.h"
#include "screen_window/results_filter.h"
#include "screen_window/skipped_lines_model.h"
#include "screen_window/summary_text.h"
#include "screen_window/typed_path.h"
#include "screen_window/written_readings_dialog.h"

namespace screen_window {
namespace {

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
QString Ja(const char* text) { return QString::fromUtf8(text); }

constexpr const char* kLastRegisterKey = "register/last";
constexpr const char* kAllStatusesKey = "register/allStatuses";

// The colour of a message.
const QColor kMessageColor(0xC0, 0x00, 0x00);

// Seconds to a tenth under a minute, minutes and seconds above.
QString Duration(qint64 milliseconds) {
    if (milliseconds < 60000) return QString::number(static_cast<double>(milliseconds) / 1000.0, 'f', 1) + Ja(" 秒");
    const qint64 seconds = milliseconds / 1000;
    return QString::number(seconds / 60) + Ja(" 分 ") + QString::number(seconds % 60) + Ja(" 秒");
}

QLabel* BuddyLabel(const char* text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(Ja(text), parent);
    label->setBuddy(buddy);
    return label;
}

}  // namespace

ScreeningWindow::ScreeningWindow(std::shared_ptr<const engine::LoadedTables> tables, QWidget* parent)
    : QMainWindow(parent), tables_(tables), startFolder_(QDir::currentPath()) {
    job_ = new ScreeningJob(std::move(tables),
                            [this](std::shared_ptr<FinishedScreen> finished, std::vector<ResultRow> rows) {
                                Finish(std::move(finished), std::move(rows));
                            },
                            this);
    setWindowTitle(Ja("登録商標の調査 — Ruzov Izazizad"));
    setAcceptDrops(true);
    splitter_ = new QSplitter(Qt::Vertical, this);
    splitter_->addWidget(BuildInputs());
    splitter_->addWidget(BuildResults());
    splitter_->setStretchFactor(1, 1);
    setCentralWidget(splitter_);
    // A conversion left open as the user clicks elsewhere stays in its field.
    for (QWidget* field : std::initializer_list<QWidget*>{candidates_, registerPath_, groups_, top_, filter_}) {
        platform::KeepConversionsInTheirField(field);
    }
    BuildActions();
    // Often enough to see it move; each update redraws the label and the bar.
    progressTimer_.setInterval(250);
    connect(&progressTimer_, &QTimer::timeout, this, [this] { ShowProgress(); });
    const QString last = QSettings().value(kLastRegisterKey).toString();
    if (!last.isEmpty() && QFileInfo::exists(last)) OpenRegister(last);
    // With its frame and a panel it fits a 1024×768 screen.
    resize(1000, 700);
}

// The job, a child, stops and waits for its screen as it goes.
ScreeningWindow::~ScreeningWindow() = default;

QWidget* ScreeningWindow::BuildInputs() {
    auto* inputs = new QWidget(this);
    auto* grid = new QGridLayout(inputs);

    candidates_ = new QPlainTextEdit(inputs);
    candidates_->setPlaceholderText(Ja("一行に一つ (例: ガッキー)"));
    candidates_->setTabChangesFocus(true);
    candidates_->setMaximumHeight(70);
    candidateMessages_ = new QLabel(inputs);
    candidateMessages_->setObjectName("candidateMessages");
    candidateMessages_->setWordWrap(true);
    fold_ = new QCheckBox(Ja("全角を半角に変換(&Z)"), inputs);
    fold_->setChecked(true);
    grid->addWidget(BuddyLabel("調査する商標(&C)", candidates_, inputs), 0, 0, Qt::AlignTop);
    grid->addWidget(candidates_, 0, 1);
    auto* candidateSide = new QVBoxLayout;
    auto* fromFile = new QPushButton(Ja("ファイルから(&N)..."), inputs);
    connect(fromFile, &QPushButton::clicked, this, [this] { ChooseCandidatesFile(); });
    candidateSide->addWidget(fromFile, 0, Qt::AlignLeft);
    auto* makeReadings = new QPushButton(Ja("称呼を作る(&Y)..."), inputs);
    makeReadings->setObjectName("makeReadings");
    connect(makeReadings, &QPushButton::clicked, this, [this] { MakeReadings(); });
    candidateSide->addWidget(makeReadings, 0, Qt::AlignLeft);
    candidateSide->addWidget(fold_);
    candidateSide->addWidget(candidateMessages_);
    candidateSide->addStretch();
    grid->addLayout(candidateSide, 0, 2);

    registerPath_ = new QLineEdit(inputs);
    auto* open = new QPushButton(Ja("開く(&O)..."), inputs);
    grid->addWidget(BuddyLabel("登録簿(&B)", registerPath_, inputs), 1, 0);
    grid->addWidget(registerPath_, 1, 1);
    auto* registerSide = new QHBoxLayout;
    registerSide->addWidget(open);
    registerSide->addWidget(BuildStatusChoice(inputs));
    registerSide->addStretch();
    grid->addLayout(registerSide, 1, 2);
    connect(open, &QPushButton::clicked, this, [this] { ChooseRegister(); });
    connect(registerPath_, &QLineEdit::editingFinished, this, [this] {
        if (registerPath_->isModified() && !registerPath_->text().trimmed().isEmpty()) {
            OpenRegister(PathFromStartFolder(registerPath_->text(), startFolder_));
        }
        registerPath_->setModified(false);
    });

    layout_ = new LayoutBox(inputs);
    grid->addWidget(layout_, 2, 0, 1, 3);

    groups_ = new QLineEdit(inputs);
    groups_->setPlaceholderText(Ja("例: 25A01 24E01 (空なら全て)"));
    groupsMessage_ = new QLabel(inputs);
    groupsMessage_->setObjectName("groupsMessage");
    grid->addWidget(BuddyLabel("類似群コード(&G)", groups_, inputs), 3, 0);
    grid->addWidget(groups_, 3, 1);
    grid->addWidget(groupsMessage_, 3, 2);

    auto* options = new QHBoxLayout;
    pad_ = new QCheckBox(Ja("長さの違いを0で補う(&P)"), inputs);
    pad_->setChecked(true);
    parts_ = new QCheckBox(Ja("部分も判断する(&U)"), inputs);
    parts_->setChecked(true);
    parts_->setToolTip(Ja("結合商標の3音以上の部分も判断します（一部一致）"));
    listed_ = new QComboBox(inputs);
    listed_->addItems({Ja("類似する商標"), Ja("判断した全ての商標"), Ja("上位の商標")});
    top_ = new QSpinBox(inputs);
    top_->setRange(1, 1000000);
    top_->setValue(100);
    top_->setEnabled(false);
    connect(listed_, &QComboBox::currentIndexChanged, this,
            [this](int index) { top_->setEnabled(index == static_cast<int>(ListedMarks::Best)); });
    options->addWidget(pad_);
    options->addWidget(parts_);
    options->addSpacing(16);
    options->addWidget(BuddyLabel("表示(&W)", listed_, inputs));
    options->addWidget(listed_);
    options->addWidget(BuddyLabel("件数(&K)", top_, inputs));
    options->addWidget(top_);
    options->addStretch();
    screenButton_ = new QPushButton(Ja("調査する(&S)"), inputs);
    screenButton_->setDefault(true);
    cancelButton_ = new QPushButton(Ja("中止(&X)"), inputs);
    cancelButton_->setEnabled(false);
    options->addWidget(screenButton_);
    options->addWidget(cancelButton_);
    grid->addLayout(options, 4, 0, 1, 3);
    connect(screenButton_, &QPushButton::clicked, this, [this] { StartScreen(); });
    connect(cancelButton_, &QPushButton::clicked, this, [this] { CancelScreen(); });

    progress_ = new QProgressBar(inputs);
    progress_->setRange(0, 1000);
    progress_->setValue(0);
    progress_->setTextVisible(false);
    progressText_ = new QLabel(inputs);
    // Of a width its texts fit, so that a new figure redraws the label alone
    // rather than laying the window out again.
    progressText_->setFixedWidth(progressText_->fontMetrics().horizontalAdvance(
        Ja("中止・称呼 000000000 件・経過 00 分 00 秒・残り約 00 分 00 秒")));
    grid->addWidget(progress_, 5, 0, 1, 2);
    grid->addWidget(progressText_, 5, 2);
    message_ = new QLabel(inputs);
    message_->setObjectName("message");
    message_->setWordWrap(true);
    QPalette red = message_->palette();
    red.setColor(QPalette::WindowText, kMessageColor);
    message_->setPalette(red);
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid->addWidget(message_, 6, 0, 1, 3);
    grid->setColumnStretch(1, 1);

    connect(candidates_, &QPlainTextEdit::textChanged, this, [this] { CheckCandidates(); });
    connect(fold_, &QCheckBox::toggled, this, [this] { CheckCandidates(); });
    connect(groups_, &QLineEdit::textChanged, this, [this] { CheckGroups(); });
    for (QLineEdit* field : {registerPath_, groups_}) {
        connect(field, &QLineEdit::returnPressed, this, [this] { StartScreen(); });
    }
    return inputs;
}

QWidget* ScreeningWindow::BuildResults() {
    auto* results = new QWidget(this);
    auto* column = new QVBoxLayout(results);
    // A line a candidate, in a scrolling area a few lines high: however many
    // candidates there are, the window keeps its size and the results their room.
    summaryArea_ = new QScrollArea(results);
    summary_ = new QLabel(summaryArea_);
    summary_->setObjectName("summary");
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    summary_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    summaryArea_->setWidget(summary_);
    summaryArea_->setWidgetResizable(true);
    summaryArea_->setFrameShape(QFrame::NoFrame);
    summaryArea_->setMaximumHeight(4 * summary_->fontMetrics().lineSpacing() + 4);
    summaryArea_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    column->addWidget(summaryArea_);
    summaryArea_->hide();
    auto* filterRow = new QHBoxLayout;
    filter_ = new QLineEdit(results);
    filter_->setPlaceholderText(Ja("番号または称呼に含む文字"));
    filterRow->addWidget(BuddyLabel("絞り込み(&L)", filter_, results));
    filterRow->addWidget(filter_, 1);
    filterRow->addWidget(BuildReviewFilter(results));
    column->addLayout(filterRow);

    model_ = new ResultsModel(results);
    proxy_ = new ResultsFilter(results);
    proxy_->setSourceModel(model_);
    table_ = new QTableView(results);
    table_->setModel(proxy_);
    table_->setSortingEnabled(true);
    table_->sortByColumn(-1, Qt::AscendingOrder);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(18);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->horizontalHeader()->setResizeContentsPrecision(200);
    table_->setAccessibleName(Ja("結果"));
    connect(filter_, &QLineEdit::textChanged, proxy_, &ResultsFilter::SetText);
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { ShowEvidence(); });

    tabs_ = new QTabWidget(results);
    evidence_ = new EvidencePane(tabs_);
    chart_ = new BandChart(tabs_);
    skippedModel_ = new SkippedLinesModel(tabs_);
    skippedLines_ = new QTableView(tabs_);
    skippedLines_->setModel(skippedModel_);
    skippedLines_->verticalHeader()->hide();
    skippedLines_->verticalHeader()->setDefaultSectionSize(18);
    skippedLines_->horizontalHeader()->setStretchLastSection(true);
    tabs_->addTab(evidence_, Ja("根拠(&V)"));
    tabs_->addTab(chart_, Ja("分布(&D)"));
    tabs_->addTab(skippedLines_, Ja("対象外の行(&J)"));

    auto* split = new QSplitter(Qt::Horizontal, results);
    split->addWidget(table_);
    split->addWidget(BuildMatterSide(tabs_));
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    split->setSizes({640, 420});
    // However tall the evidence, the chart and the matter would be, the
    // window fits 1024×768 and the table keeps most of the height.
    table_->setMinimumHeight(120);
    split->widget(1)->setMinimumHeight(150);
    column->addWidget(split, 1);
    return results;
}

void ScreeningWindow::BuildActions() {
    auto* file = menuBar()->addMenu(Ja("ファイル(&F)"));
    QAction* open = file->addAction(Ja("登録簿を開く(&O)..."), this, [this] { ChooseRegister(); });
    open->setShortcut(QKeySequence::Open);
    QAction* save = file->addAction(Ja("報告書を保存(&S)..."), this, [this] { ChooseReportFile(); });
    save->setShortcut(QKeySequence::Save);
    AddMatterActions(file);
    file->addSeparator();
    QAction* quit = file->addAction(Ja("終了(&Q)"), this, [this] { close(); });
    quit->setShortcut(QKeySequence::Quit);
    auto* edit = menuBar()->addMenu(Ja("編集(&E)"));
    QAction* copy = edit->addAction(Ja("行をコピー(&C)"), this, [this] { CopyRows(); });
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    table_->addAction(copy);
    auto* cancel = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(cancel, &QShortcut::activated, this, [this] { CancelScreen(); });
    for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
        auto* screen = new QShortcut(keys, this);
        connect(screen, &QShortcut::activated, this, [this] { StartScreen(); });
    }
}

void ScreeningWindow::SetCandidates(const std::vector<std::string>& names) {
    QStringList lines;
    for (const std::string& name : names) lines << FromUtf8(name);
    candidates_->setPlainText(lines.join(QLatin1Char('\n')));
}

void ScreeningWindow::FocusWhereToStart() {
    const bool ready = !candidates_->toPlainText().trimmed().isEmpty() && !registerPath_->text().isEmpty();
    if (ready) screenButton_->setFocus(Qt::OtherFocusReason);
    else candidates_->setFocus(Qt::OtherFocusReason);
}

void ScreeningWindow::ChooseCandidatesFile() {
    const QString path = QFileDialog::getOpenFileName(this, Ja("候補のファイル"), StartFolder(registerPath_->text()),
                                                      Ja("テキスト (*.txt *.tsv *.csv);;全てのファイル (*)"));
    if (path.isEmpty()) return;
    RememberFolder(path);
    LoadCandidates(path);
}

void ScreeningWindow::LoadCandidates(const QString& path) {
    // A name's line is short: a file far larger than any list of names is no such list.
    constexpr std::size_t kLargestCandidatesFile = 16 * 1024 * 1024;
    const auto read = ReadFileStart(path.toStdString(), kLargestCandidatesFile, "パイプや装置からは候補を読めません");
    if (const auto* problem = std::get_if<std::string>(&read)) {
        return ShowMessage(Ja("候補のファイルを読めません: ") + FromUtf8(*problem));
    }
    const FileStart& start = std::get<FileStart>(read);
    if (!start.whole) return ShowMessage(Ja("候補のファイルが大きすぎます: ") + path);
    const std::string& bytes = start.bytes;
    QStringList names;
    QStringList problems;
    for (const screen::CandidateEntry& entry :
         screen::ReadCandidates(bytes, screen::TextEncoding::Utf8)) {
        if (entry.problem) {
            problems << Ja("行 ") + QString::number(entry.line) + QStringLiteral(": ") +
                            FromUtf8(screen::SkipReasonText(*entry.problem, screen::ReportLanguage::Japanese));
        } else {
            names << FromUtf8(entry.text);
        }
    }
    candidates_->setPlainText(names.join(QLatin1Char('\n')));
    candidatesFile_ = path;
    ShowMessage(problems.isEmpty() ? QString() : path + QStringLiteral(": ") + problems.join(Ja("、")));
}

// The candidates field's marks as written, replaced by the readings ticked
// in the box that proposes them.
void ScreeningWindow::MakeReadings() {
    const std::vector<std::string> marks = CandidateNames(candidates_->toPlainText().toStdString());
    if (marks.empty()) {
        ShowMessage(Ja("候補に商標を書いてから称呼を作ってください。"));
        return;
    }
    WrittenReadingsDialog box(marks, readings::DictionaryPaths{}, this);
    if (box.exec() != QDialog::Accepted) return;
    QStringList names;
    writtenOf_.clear();
    for (const WrittenReading& ticked : box.Ticked()) {
        names << FromUtf8(ticked.reading);
        writtenOf_.emplace_back(ticked.reading, ticked.written);
    }
    candidates_->setPlainText(names.join(QLatin1Char('\n')));
}

void ScreeningWindow::CheckCandidates() {
    QStringList messages;
    for (const std::string& name : CandidateNames(candidates_->toPlainText().toStdString())) {
        if (const auto refusal = CandidateRefusal(name, fold_->isChecked())) {
            messages << FromUtf8(name) + QStringLiteral(": ") + FromUtf8(*refusal);
        }
    }
    candidateMessages_->setText(messages.join(QLatin1Char('\n')));
}

void ScreeningWindow::CheckGroups() {
    std::string problem;
    GoodsOf(groups_->text().trimmed().toStdString(), problem);
    groupsMessage_->setText(FromUtf8(problem));
}

void ScreeningWindow::ShowMessage(const QString& text) { message_->setText(text); }

void ScreeningWindow::ChooseRegister() {
    const QString path = QFileDialog::getOpenFileName(this, Ja("登録簿を開く"), StartFolder(registerPath_->text()),
                                                      Ja("登録簿 (*.tsv *.csv *.txt);;全てのファイル (*)"));
    if (path.isEmpty()) return;
    RememberFolder(path);
    OpenRegister(path);
}

void ScreeningWindow::OpenRegister(const QString& path) {
    registerPath_->setText(path);
    registerPath_->setModified(false);
    openedRegister_ = path;
    layout_->ShowPreview(true);
    FitInputs();
    // A database is read in its own columns: there is no layout to propose.
    const bool database = register_db::FileIsRegisterDatabase(path.toStdString());
    allStatuses_->setEnabled(database);
    const auto problem = database ? std::nullopt : layout_->Load(path.toStdString());
    registerProblem_ = problem.value_or(std::string());
    ShowMessage(FromUtf8(registerProblem_));
    if (problem) return;
    ShowMessage(FromUtf8(layout_->Notice()));
    // A pipe can be read once only, and no later start should wait on it.
    if (layout_->Streamed()) return;
    QSettings().setValue(kLastRegisterKey, QFileInfo(path).absoluteFilePath());
}

void ScreeningWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void ScreeningWindow::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty() || !urls.front().isLocalFile()) return;
    OpenRegister(urls.front().toLocalFile());
    event->acceptProposedAction();
}

void ScreeningWindow::closeEvent(QCloseEvent* event) {
    CancelScreen();
    QMainWindow::closeEvent(event);
}

FormValues ScreeningWindow::Values() const {
    FormValues values;
    values.candidates = candidates_->toPlainText().toStdString();
    values.writtenOf = writtenOf_;
    values.fold = fold_->isChecked();
    values.registerPath = registerPath_->text().toStdString();
    values.layout = layout_->Layout();
    values.layoutOptions = layout_->Options(values.registerPath);
    values.groups = groups_->text().trimmed().toStdString();
    values.pad = pad_->isChecked();
    values.parts = parts_->isChecked();
    values.listed = static_cast<ListedMarks>(listed_->currentIndex());
    values.allStatuses = allStatuses_->isChecked();
    values.top = static_cast<std::size_t>(top_->value());
    return values;
}

void ScreeningWindow::StartScreen() {
    if (Screening()) return;
    if (!registerPath_->text().isEmpty()) {
        if (registerPath_->text() != openedRegister_) {
            OpenRegister(PathFromStartFolder(registerPath_->text(), startFolder_));
        }
        if (!registerProblem_.empty()) return ShowMessage(FromUtf8(registerProblem_));
    }
    std::string problem;
    std::shared_ptr<FinishedScreen> finished = RequestOf(Values(), problem);
    if (!finished) return ShowMessage(FromUtf8(problem));
    if (const auto refusal = MatterRefusal(*finished)) return ShowMessage(*refusal);
    ShowMessage({});
    if (!job_->Start(std::move(finished), problem)) return ShowMessage(Ja("調査を始められません: ") + FromUtf8(problem));
    // The layout is confirmed: the results take the preview's room.
    layout_->ShowPreview(false);
    FitInputs();
    screenButton_->setEnabled(false);
    cancelButton_->setEnabled(true);
    progress_->setValue(0);
    elapsed_.start();
    progressTimer_.start();
}

void ScreeningWindow::CancelScreen() { job_->Stop(); }

void ScreeningWindow::ShowProgress() {
    if (!Screening()) return;
    const ScreeningProgress& running = job_->Progress();
    const std::uint64_t total = running.BytesTotal();
    const std::uint64_t done = running.BytesDone();
    const qint64 elapsed = elapsed_.elapsed();
    QString text = Ja("称呼 ") + QString::number(running.LinesDone()) + Ja(" 件・経過 ") + Duration(elapsed);
    if (total > 0) {
        const int value = static_cast<int>(std::min<std::uint64_t>(done * 1000 / total, 1000));
        if (value != progress_->value()) progress_->setValue(value);
        if (done > 0) {
            const double rest = static_cast<double>(total - std::min(done, total)) / static_cast<double>(done);
            text += Ja("・残り約 ") + Duration(static_cast<qint64>(rest * static_cast<double>(elapsed)));
        }
    }
    progressText_->setText(text);
}

void ScreeningWindow::Finish(std::shared_ptr<FinishedScreen> finished, std::vector<ResultRow> rows) {
    progressTimer_.stop();
    const std::string failure = FailureText(*finished);
    const QString ended = finished->Incomplete() ? Ja("中止") : failure.empty() ? Ja("完了") : Ja("停止");
    // The readings read, as the summary counts them: the header row is none.
    const std::uint64_t read = finished->screened && screen::ScreenedCandidates(*finished->screened->results) > 0
                                   ? screen::CountsOf(*finished->screened->results, 0).readingsRead
                                   : job_->Progress().LinesDone();
    progressText_->setText(ended + Ja("・称呼 ") + QString::number(read) + Ja(" 件・経過 ") + Duration(elapsed_.elapsed()));
    screenButton_->setEnabled(true);
    cancelButton_->setEnabled(false);
    if (!finished->failure) progress_->setValue(progress_->maximum());
    model_->Show(finished->screened, std::move(rows));
    ShowDetailColumns();
    // Sized by the rows in view: enough of them on millions.
    table_->resizeColumnsToContents();
    finished_ = std::make_unique<FinishedScreen>(std::move(*finished));
    if (!failure.empty()) {
        ShowMessage((finished_->screened ? Ja("調査は途中で止まりました: ") : Ja("調査できません: ")) + FromUtf8(failure));
    }
    ShowSummary();
    ShowChart();
    ShowSkippedLines();
    ShowEvidence();
    RecordMatterRun();
}

void ScreeningWindow::FitInputs() {
    const QList<int> sizes = splitter_->sizes();
    const int total = sizes.value(0) + sizes.value(1);
    if (total <= 0) return;
    QWidget* inputsWidget = splitter_->widget(0);
    inputsWidget->layout()->activate();  // its hint as it stands now, a box shown or hidden
    const int inputs = std::min(inputsWidget->sizeHint().height(), total);
    splitter_->setSizes({inputs, total - inputs});
}

// No screen yet, no summary: its room goes to the results.
void ScreeningWindow::ShowSummary() {
    summary_->setText(finished_ ? SummaryText(*finished_) : QString());
    summaryArea_->setVisible(!summary_->text().isEmpty());
}

void ScreeningWindow::ShowChart() {
    screen::TPlusNBandCounts counts{};
    for (int row = 0; row < model_->rowCount(); ++row) ++counts[screen::TPlusNBand(model_->Record(row).TPlusN())];
    chart_->SetCounts(counts);
}

void ScreeningWindow::ShowSkippedLines() {
    skippedModel_->Show(finished_ ? finished_->screened : nullptr, finished_ && finished_->request.settings.pad);
}

QLabel* ScreeningWindow::EvidenceTitle() const { return evidence_->Title(); }
QTableWidget* ScreeningWindow::Evidence() const { return evidence_->Pairs(); }

void ScreeningWindow::ShowEvidence() {
    ShowReviewNote();
    evidence_->Clear();
    const QModelIndex current = table_->selectionModel()->currentIndex();
    if (!current.isValid()) return;
    const int row = proxy_->mapToSource(current).row();
    evidence_->Show(model_->Record(row), model_->Text(row, kJudgedAsColumn), model_->Text(row, kVerdictColumn), *tables_);
    evidence_->ShowMarkFacts(model_->ReportRowOf(row));
}

// A database's marks of every status, or only its pending and live ones; the
// choice is kept for the next start, and counts only for a database.
QCheckBox* ScreeningWindow::BuildStatusChoice(QWidget* parent) {
    allStatuses_ = new QCheckBox(Ja("消滅した商標も含む(&4)"), parent);
    allStatuses_->setObjectName("allStatuses");
    allStatuses_->setToolTip(Ja("登録簿データベースの出願中・存続中の商標に加え、消滅した商標や拒絶された出願も調べます"));
    allStatuses_->setChecked(QSettings().value(kAllStatusesKey, false).toBool());
    allStatuses_->setEnabled(false);
    connect(allStatuses_, &QCheckBox::toggled, this, [](bool all) { QSettings().setValue(kAllStatusesKey, all); });
    return allStatuses_;
}

// The register's facts have columns only when the register carries them.
void ScreeningWindow::ShowDetailColumns() {
    for (const int column : {kRegistrationColumn, kMarkWrittenColumn}) {
        table_->setColumnHidden(column, !model_->ShowsDetails());
    }
}

QString ScreeningWindow::SelectedRowsText() const {
    QStringList lines;
    QStringList headings;
    for (int c = 0; c < kResultColumns; ++c) headings << model_->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    lines << headings.join(QLatin1Char('\t'));
    QModelIndexList rows = table_->selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    for (const QModelIndex& index : rows) {
        const int row = proxy_->mapToSource(index).row();
        QStringList cells;
        for (int c = 0; c < kResultColumns; ++c) {
            QString cell = model_->Text(row, c);
            cell.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
            cells << cell;
        }
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void ScreeningWindow::CopyRows() { QApplication::clipboard()->setText(SelectedRowsText()); }

void ScreeningWindow::ChooseReportFile() {
    if (!finished_ || !finished_->screened) return ShowMessage(Ja("保存する調査結果がありません。"));
    QStringList candidates;
    for (const std::string& candidate : finished_->screened->candidates) candidates << FromUtf8(candidate);
    const QString proposed = QDir(StartFolder(openedRegister_)).filePath(ProposedReportName(candidates, QDate::currentDate()));
    const QString path = QFileDialog::getSaveFileName(this, Ja("報告書を保存"), proposed,
                                                      Ja("HTML (*.html);;表計算用CSV (*.csv)"));
    if (path.isEmpty()) return;
    RememberFolder(path);
    SaveReportTo(path);
}

bool ScreeningWindow::SaveReportTo(const QString& path) {
    if (!finished_ || !finished_->screened) {
        ShowMessage(Ja("保存する調査結果がありません。"));
        return false;
    }
    std::string failure;
    const InputFiles inputs{registerPath_->text().toStdString(), candidatesFile_.toStdString()};
    if (!SaveReport(path.toStdString(), *finished_, *tables_, inputs, failure)) {
        ShowMessage(Ja("報告書を保存できません: ") + FromUtf8(failure));
        return false;
    }
    ShowMessage(Ja("報告書を保存しました: ") + path);
    return true;
}

}  // namespace screen_window
