// The ranked table of a screen: one row a listed mark, for every candidate.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "screen/listed_marks.h"
#include "screen/register_details.h"
#include "screen/report_columns.h"
#include "screen/report_row.h"
#include "screen/screen_job.h"
#include "screen_window/hit_reviews.h"

namespace screen_window {

// What the table was filled from: the results, each candidate's ranked
// marks and the candidates they are of.
struct ScreenedResults {
    std::shared_ptr<const screen::RegisterResults> results;  // never null
    std::vector<std::vector<screen::ListedMark>> listed;  // one a result
    std::vector<std::string> candidates;                  // UTF-8, one a result
    // The register's facts of the listed marks, when it carries them.
    std::optional<screen::RegisterDetails> details;
};

// A row: a listed mark of one candidate, and its rank there from 1.
struct ResultRow {
    std::size_t candidate = 0;
    screen::ListedMark listed;
    std::size_t rank = 1;
};

// The columns are the screening library's table columns, in their order;
// these are the places of those the window treats apart.
inline constexpr int kResultColumns = static_cast<int>(screen::TableColumns::kCount);
inline constexpr int kRankColumn = screen::TableColumns::IndexOf<screen::RankColumn>();
inline constexpr int kCandidateColumn = screen::TableColumns::IndexOf<screen::CandidateColumn>();
inline constexpr int kIdColumn = screen::TableColumns::IndexOf<screen::IdColumn>();
inline constexpr int kReadingColumn = screen::TableColumns::IndexOf<screen::ReadingColumn>();
inline constexpr int kJudgedAsColumn = screen::TableColumns::IndexOf<screen::JudgedAsColumn>();
inline constexpr int kNColumn = screen::TableColumns::IndexOf<screen::NColumn>();
inline constexpr int kTColumn = screen::TableColumns::IndexOf<screen::TColumn>();
inline constexpr int kTPlusNColumn = screen::TableColumns::IndexOf<screen::TPlusNColumn>();
inline constexpr int kVerdictColumn = screen::TableColumns::IndexOf<screen::VerdictColumn>();
inline constexpr int kReadingsColumn = screen::TableColumns::IndexOf<screen::ReadingsColumn>();
// The register's facts, hidden for a register without them.
inline constexpr int kRegistrationColumn = screen::TableColumns::IndexOf<screen::RegistrationColumn>();
inline constexpr int kMarkWrittenColumn = screen::TableColumns::IndexOf<screen::MarkWrittenColumn>();

// With a matter open, two columns after the table's: the practitioner's
// review of the hit and its change since the run before.
inline constexpr int kReviewColumn = kResultColumns;
inline constexpr int kChangeColumn = kResultColumns + 1;

// The role that sorts: numbers as numbers.
inline constexpr int kSortRole = Qt::UserRole;
// A row's matter::ReviewState and matter::HitChange, as numbers.
inline constexpr int kReviewRole = Qt::UserRole + 1;
inline constexpr int kChangeRole = Qt::UserRole + 2;

class ResultsModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The rows of the listed marks of every candidate, in candidate order,
    // each candidate's ranked: made on the screen's thread.
    static std::vector<ResultRow> RowsOf(const ScreenedResults& screened);

    // Shows the rows made of `screened`; nothing for none.
    void Show(std::shared_ptr<const ScreenedResults> screened, std::vector<ResultRow> rows);
    // Shows the reviews of a matter in the review and change columns, which
    // are there only while there are reviews.
    void ShowReviews(std::shared_ptr<const HitReviews> reviews);
    // Tells the views that the review of `row` changed in the reviews shown.
    void ReviewChanged(int row);
    const HitReviews* Reviews() const { return reviews_.get(); }
    // The review of a row, when a matter lists its hit.
    const HitReview* ReviewOf(int row) const;
    // What the matter knows the row's hit by (matter::HitKey).
    std::string KeyOf(int row) const;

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
    // Whether the rows carry the register's facts (its columns are shown).
    bool ShowsDetails() const { return screened_ && screened_->details; }

private:
    QVariant SortKey(int row, int column) const;
    QVariant ReviewData(int row, int column, int role) const;

    std::shared_ptr<const ScreenedResults> screened_;
    std::shared_ptr<const HitReviews> reviews_;
    std::vector<ResultRow> rows_;
};

}  // namespace screen_window
