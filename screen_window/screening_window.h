// The screening window: candidates, a register and its layout, goods and
// options; the screen run on its own thread with progress; the ranked
// results with their evidence, chart, skipped lines and the report.
#pragma once

#include <QElapsedTimer>
#include <QMainWindow>
#include <QTimer>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "matter/matter_file.h"
#include "screen_window/results_model.h"
#include "screen_window/screening_form.h"
#include "screen_window/screening_job.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QScrollArea;
class QSplitter;
class QTableView;
class QTableWidget;
class QTabWidget;

namespace engine {
class LoadedTables;
}  // namespace engine

namespace screen_window {

class BandChart;
class EvidencePane;
class HitReviews;
class LayoutBox;
class MatterPane;
class ReviewNote;
class ResultsFilter;
class SkippedLinesModel;

class ScreeningWindow : public QMainWindow {
public:
    explicit ScreeningWindow(std::shared_ptr<const engine::LoadedTables> tables, QWidget* parent = nullptr);
    ~ScreeningWindow() override;

    void SetCandidates(const std::vector<std::string>& names);
    // Fills the candidates field from a file of names, one a line (UTF-8);
    // a line that is no name is named in a message.
    void LoadCandidates(const QString& path);
    // Opens the register: its layout proposed, remembered as the last used.
    void OpenRegister(const QString& path);
    // The folder a path typed into 登録簿 is taken against: where the
    // program was started (by default the working directory when the window
    // is made), not the tables' folder it works in.
    void SetStartFolder(const QString& folder) { startFolder_ = folder; }
    // Once shown: the focus on 調査する when candidates and a register are
    // given, so that Enter screens; else on the candidates, to type them.
    void FocusWhereToStart();

    // Starts the screen of what the fields say; a message instead when they
    // say nothing that can be screened.
    void StartScreen();
    void CancelScreen();
    bool Screening() const { return job_->Running(); }
    // Saves the report of the last screen to `path`; a message when it cannot.
    bool SaveReportTo(const QString& path);

    // The parts, for tests and for the keyboard.
    QPlainTextEdit* CandidatesField() const { return candidates_; }
    QLabel* CandidateMessages() const { return candidateMessages_; }
    QCheckBox* FoldBox() const { return fold_; }
    QLineEdit* RegisterField() const { return registerPath_; }
    LayoutBox* Layout() const { return layout_; }
    QLineEdit* GroupsField() const { return groups_; }
    QLabel* GroupsMessage() const { return groupsMessage_; }
    QCheckBox* PadBox() const { return pad_; }
    QCheckBox* PartsBox() const { return parts_; }
    QCheckBox* AllStatusesBox() const { return allStatuses_; }
    QComboBox* ListedBox() const { return listed_; }
    QSpinBox* TopBox() const { return top_; }
    QPushButton* ScreenButton() const { return screenButton_; }
    QPushButton* CancelButton() const { return cancelButton_; }
    QProgressBar* Progress() const { return progress_; }
    QLabel* ProgressText() const { return progressText_; }
    QLabel* Message() const { return message_; }
    QLabel* Summary() const { return summary_; }
    QScrollArea* SummaryArea() const { return summaryArea_; }
    QLineEdit* FilterField() const { return filter_; }
    QTableView* Table() const { return table_; }
    ResultsModel* Model() const { return model_; }
    ResultsFilter* Filter() const { return proxy_; }
    QLabel* EvidenceTitle() const;
    QTableWidget* Evidence() const;
    BandChart* Chart() const { return chart_; }
    QTableView* SkippedLines() const { return skippedLines_; }
    SkippedLinesModel* SkippedLinesList() const { return skippedModel_; }
    QTabWidget* Tabs() const { return tabs_; }
    const FinishedScreen* Finished() const { return finished_.get(); }

    // The selected rows as TSV, headings first; what Ctrl+C copies.
    QString SelectedRowsText() const;

    // The matter (screening_window_matter.cpp). Saving makes a matter of the
    // last screen at `path` (a copy, when one is open) and keeps it open;
    // opening fills the fields from it and shows its last run again. Every
    // review, note and header field is then written to the file as it is
    // set or typed. Each gives false with a message when it cannot.
    bool SaveMatterTo(const QString& path);
    bool OpenMatter(const QString& path);
    void CloseMatter();
    bool SaveMatterReportTo(const QString& path);
    // Sets the review of the selected rows; what keys 1, 2, 3 and 0 and the
    // table's menu do.
    void ReviewSelected(matter::ReviewState state);
    const matter::MatterFile* Matter() const { return matter_ ? &*matter_ : nullptr; }
    QComboBox* ReviewFilterBox() const { return reviewFilter_; }
    ReviewNote* Note() const { return note_; }
    MatterPane* MatterTab() const { return matterPane_; }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* BuildInputs();
    QWidget* BuildResults();
    QCheckBox* BuildStatusChoice(QWidget* parent);
    void ShowDetailColumns();
    void BuildActions();
    void ChooseCandidatesFile();
    void MakeReadings();
    void CheckCandidates();
    void CheckGroups();
    FormValues Values() const;
    void ShowMessage(const QString& text);
    void ShowProgress();
    void Finish(std::shared_ptr<FinishedScreen> finished, std::vector<ResultRow> rows);
    void ShowSummary();
    // Gives the inputs the height they need now and the results the rest,
    // as the layout's preview shows or folds.
    void FitInputs();
    void ShowChart();
    void ShowSkippedLines();
    void ShowEvidence();
    void ChooseRegister();
    void ChooseReportFile();
    void CopyRows();
    // The matter's widgets and actions, and its steps in a screen's course.
    QWidget* BuildMatterSide(QTabWidget* tabs);
    QComboBox* BuildReviewFilter(QWidget* parent);
    void AddMatterActions(QMenu* file);
    std::optional<QString> MatterRefusal(const FinishedScreen& request) const;
    void RecordMatterRun();
    void ShowMatterReviews();
    void ShowReviewNote();
    void WriteNote(const std::string& note);
    // Writes a row's review to the matter; false, told, when it cannot.
    bool WriteReview(int row, matter::ReviewState state, const std::string& note);
    void WriteHeader(matter::HeaderField field, const std::string& text);
    void ShowMatterProblem(const matter::MatterProblem& problem);
    void RememberMatter(const QString& path);
    void FillRecentMatters();
    void ChooseMatterFile(bool save);
    void ChooseMatterReportFile();

    std::shared_ptr<const engine::LoadedTables> tables_;
    QPlainTextEdit* candidates_;
    // The mark as written each reading made by 称呼を作る came from.
    std::vector<std::pair<std::string, std::string>> writtenOf_;
    QLabel* candidateMessages_;
    QCheckBox* fold_;
    QLineEdit* registerPath_;
    LayoutBox* layout_;
    QLineEdit* groups_;
    QLabel* groupsMessage_;
    QCheckBox* pad_;
    QCheckBox* parts_;  // judge the parts of composite marks
    QCheckBox* allStatuses_;  // a database's marks of every status
    QComboBox* listed_;
    QSpinBox* top_;
    QPushButton* screenButton_;
    QPushButton* cancelButton_;
    QProgressBar* progress_;
    QLabel* progressText_;
    QLabel* message_;
    QLabel* summary_;
    QScrollArea* summaryArea_;
    QLineEdit* filter_;
    QTableView* table_;
    ResultsModel* model_;
    ResultsFilter* proxy_;
    EvidencePane* evidence_;
    BandChart* chart_;
    QTableView* skippedLines_;
    SkippedLinesModel* skippedModel_;
    QTabWidget* tabs_;

    ScreeningJob* job_;
    QTimer progressTimer_;
    QElapsedTimer elapsed_;
    std::unique_ptr<FinishedScreen> finished_;
    // Why the register named in the field cannot be screened, as its
    // opening found; the message shows again when Screen is pressed.
    std::string registerProblem_;
    QString openedRegister_;
    QString startFolder_;
    QSplitter* splitter_ = nullptr;

    std::optional<matter::MatterFile> matter_;
    std::shared_ptr<HitReviews> reviews_;
    MatterPane* matterPane_ = nullptr;
    ReviewNote* note_ = nullptr;
    QComboBox* reviewFilter_ = nullptr;
    QMenu* recentMatters_ = nullptr;
    // Whether the screen that runs goes into the matter: not the one that
    // shows a matter's last run again on its unchanged register.
    bool recordRun_ = true;
    // The candidates file last read, which no report may replace.
    QString candidatesFile_;
};

}  // namespace screen_window
