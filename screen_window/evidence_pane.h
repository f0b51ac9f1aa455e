// The evidence of one listed pair: its figures and each unit pair with its
// place, relation and value, judged again on the window's tables.
#pragma once

#include <QWidget>

class QLabel;
class QTableWidget;

namespace engine {
class LoadedTables;
}  // namespace engine

namespace screen {
struct KeptRecord;
struct ReportRow;
}  // namespace screen

namespace screen_window {

class EvidencePane : public QWidget {
public:
    explicit EvidencePane(QWidget* parent = nullptr);

    // Shows the pair of `record`, headed by the form it was judged in and
    // its verdict as the table shows them.
    void Show(const screen::KeptRecord& record, const QString& judgedAs, const QString& verdict,
              const engine::LoadedTables& tables);
    // Shows what the register says of the row's mark beside its reading:
    // as written, its registration number, similar-group codes and the
    // data's date; nothing where it says nothing.
    void ShowMarkFacts(const screen::ReportRow& row);
    void Clear();

    QLabel* Title() const { return title_; }
    QLabel* MarkFacts() const { return facts_; }
    QTableWidget* Pairs() const { return pairs_; }

private:
    QLabel* facts_;
    QLabel* title_;
    QTableWidget* pairs_;
};

}  // namespace screen_window
