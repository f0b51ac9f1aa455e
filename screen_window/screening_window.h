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
#include <thread>
#include <vector>

#include "screen/similar_group.h"
#include "screen_window/register_screening.h"
#include "screen_window/report_file.h"
#include "screen_window/results_model.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableView;
class QTableWidget;
class QTabWidget;

namespace engine {
class LoadedTables;
}  // namespace engine

namespace screen_window {

class BandChart;
class LayoutBox;
class ResultsFilter;
class SkippedLinesModel;

// What the last screen gave, for the table, the evidence and the report.
struct FinishedScreen {
    std::shared_ptr<const ScreenedResults> screened;
    std::vector<ReportCandidate> candidates;
    ScreeningRequest request;
    std::vector<std::pair<std::string, std::string>> options;
    std::optional<std::uint64_t> registerBytes;
    bool incomplete = false;
    std::string failure;
};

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

    // Starts the screen of what the fields say; a message instead when they
    // say nothing that can be screened.
    void StartScreen();
    void CancelScreen();
    bool Screening() const { return worker_.joinable(); }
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
    QComboBox* ListedBox() const { return listed_; }
    QSpinBox* TopBox() const { return top_; }
    QPushButton* ScreenButton() const { return screenButton_; }
    QPushButton* CancelButton() const { return cancelButton_; }
    QProgressBar* Progress() const { return progress_; }
    QLabel* ProgressText() const { return progressText_; }
    QLabel* Message() const { return message_; }
    QLabel* Summary() const { return summary_; }
    QLineEdit* FilterField() const { return filter_; }
    QTableView* Table() const { return table_; }
    ResultsModel* Model() const { return model_; }
    ResultsFilter* Filter() const { return proxy_; }
    QLabel* EvidenceTitle() const { return evidenceTitle_; }
    QTableWidget* Evidence() const { return evidence_; }
    BandChart* Chart() const { return chart_; }
    QListView* SkippedLines() const { return skippedLines_; }
    SkippedLinesModel* SkippedLinesList() const { return skippedModel_; }
    QTabWidget* Tabs() const { return tabs_; }
    const FinishedScreen* Finished() const { return finished_.get(); }

    // The selected rows as TSV, headings first; what Ctrl+C copies.
    QString SelectedRowsText() const;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* BuildInputs();
    QWidget* BuildResults();
    void BuildActions();
    void ChooseCandidatesFile();
    void CheckCandidates();
    void CheckGroups();
    std::optional<screen::GroupFilter> Goods(std::string& problem) const;
    void ShowMessage(const QString& text);
    void ShowProgress();
    void Finish(std::shared_ptr<FinishedScreen> finished, std::vector<ResultRow> rows);
    void ShowSummary();
    void ShowChart();
    void ShowSkippedLines();
    void ShowEvidence();
    void ChooseRegister();
    void ChooseReportFile();
    void CopyRows();
    std::vector<std::pair<std::string, std::string>> OptionsOf(const ScreeningRequest& request, bool several) const;

    std::shared_ptr<const engine::LoadedTables> tables_;
    QPlainTextEdit* candidates_;
    QLabel* candidateMessages_;
    QCheckBox* fold_;
    QLineEdit* registerPath_;
    LayoutBox* layout_;
    QLineEdit* groups_;
    QLabel* groupsMessage_;
    QCheckBox* pad_;
    QComboBox* listed_;
    QSpinBox* top_;
    QPushButton* screenButton_;
    QPushButton* cancelButton_;
    QProgressBar* progress_;
    QLabel* progressText_;
    QLabel* message_;
    QLabel* summary_;
    QLineEdit* filter_;
    QTableView* table_;
    ResultsModel* model_;
    ResultsFilter* proxy_;
    QLabel* evidenceTitle_;
    QTableWidget* evidence_;
    BandChart* chart_;
    QListView* skippedLines_;
    SkippedLinesModel* skippedModel_;
    QTabWidget* tabs_;

    std::thread worker_;
    std::shared_ptr<ScreeningProgress> running_;
    QTimer progressTimer_;
    QElapsedTimer elapsed_;
    std::unique_ptr<FinishedScreen> finished_;
    // Why the register named in the field cannot be screened, as its
    // opening found; the message shows again when Screen is pressed.
    std::string registerProblem_;
    QString openedRegister_;
};

}  // namespace screen_window
