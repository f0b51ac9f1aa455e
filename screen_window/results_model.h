// The ranked table of a screen: one row a listed mark, for every candidate.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "screen/register_screen.h"
#include "screen/listed_marks.h"
#include "screen/report_row.h"

namespace screen_window {

// What the table was filled from: the results and the candidates they are of.
struct ScreenedResults {
    screen::RegisterResults results;
    std::vector<std::string> candidates;  // UTF-8, one a result
    std::optional<std::size_t> top;       // only the best this many marks of each
};

// A row: a listed mark of one candidate, and its rank there from 1.
struct ResultRow {
    std::size_t candidate = 0;
    screen::ListedMark listed;
    std::size_t rank = 1;
};

// The columns, in the order of the screening library's table cells.
enum ResultColumn : int {
    kRankColumn,
    kCandidateColumn,
    kIdColumn,
    kReadingColumn,
    kJudgedAsColumn,
    kNColumn,
    kTColumn,
    kTPlusNColumn,
    kVerdictColumn,
    kReadingsColumn,
    kResultColumns
};

// The role that sorts: numbers as numbers.
inline constexpr int kSortRole = Qt::UserRole;

class ResultsModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The rows of the listed marks of every candidate, in candidate order,
    // each candidate's ranked: made on the screen's thread, they can take a
    // while for millions of marks.
    static std::vector<ResultRow> RowsOf(const ScreenedResults& screened);

    // Shows the rows made of `screened`; nothing for none.
    void Show(std::shared_ptr<const ScreenedResults> screened, std::vector<ResultRow> rows);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    const ResultRow& Row(int row) const { return rows_[static_cast<std::size_t>(row)]; }
    screen::KeptRecord Record(int row) const;
    const std::string& CandidateOf(int row) const { return screened_->candidates[Row(row).candidate]; }
    const ScreenedResults* Screened() const { return screened_.get(); }

    // The text shown in a cell, for copying rows.
    QString Text(int row, int column) const;
    // The row as every report writes it.
    screen::ReportRow ReportRowOf(int row) const;

private:
    QVariant SortKey(int row, int column) const;

    std::shared_ptr<const ScreenedResults> screened_;
    std::vector<ResultRow> rows_;
};

}  // namespace screen_window
