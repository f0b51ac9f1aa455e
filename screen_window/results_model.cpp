// The ranked table of a screen over its kept readings.
#include "screen_window/results_model.h"

#include <QBrush>
#include <QColor>

#include "engine/verdict.h"
#include "screen/report_row.h"
#include "screen/table_cells.h"

namespace screen_window {
namespace {

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
QString Ja(const char* text) { return QString::fromUtf8(text); }

// The verdict colours of the judging window: red for similar, blue for not.
const QColor kSimilarColor(0xFF, 0x00, 0x00);
const QColor kDissimilarColor(0x00, 0x00, 0xFF);

}  // namespace

std::vector<ResultRow> ResultsModel::RowsOf(const ScreenedResults& screened) {
    std::vector<ResultRow> rows;
    for (std::size_t c = 0; c < screen::ScreenedCandidates(*screened.results); ++c) {
        std::size_t rank = 0;
        for (const screen::ListedMark& listed : screened.listed[c]) {
            rows.push_back(ResultRow{c, listed, ++rank});
        }
    }
    return rows;
}

void ResultsModel::Show(std::shared_ptr<const ScreenedResults> screened, std::vector<ResultRow> rows) {
    beginResetModel();
    screened_ = std::move(screened);
    rows_ = screened_ ? std::move(rows) : std::vector<ResultRow>();
    endResetModel();
}

int ResultsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ResultsModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    return reviews_ ? kChangeColumn + 1 : kResultColumns;
}

void ResultsModel::ShowReviews(std::shared_ptr<const HitReviews> reviews) {
    if (reviews && !reviews_) {
        beginInsertColumns({}, kReviewColumn, kChangeColumn);
        reviews_ = std::move(reviews);
        endInsertColumns();
    } else if (!reviews && reviews_) {
        beginRemoveColumns({}, kReviewColumn, kChangeColumn);
        reviews_.reset();
        endRemoveColumns();
    } else {
        reviews_ = std::move(reviews);
        if (reviews_ && rowCount() > 0) emit dataChanged(index(0, kReviewColumn), index(rowCount() - 1, kChangeColumn));
    }
}

void ResultsModel::ReviewChanged(int row) {
    if (reviews_) emit dataChanged(index(row, kReviewColumn), index(row, kChangeColumn));
}

std::string ResultsModel::KeyOf(int row) const {
    const screen::KeptRecord record = Record(row);
    matter::Hit hit;
    hit.id = std::string(record.Id());
    hit.reading = std::string(record.Reading());
    return matter::HitKey(hit);
}

const HitReview* ResultsModel::ReviewOf(int row) const {
    return reviews_ ? reviews_->Find(CandidateOf(row), KeyOf(row)) : nullptr;
}

// Hits of a run the matter has not recorded (a screen not saved into it)
// show no review.
QVariant ResultsModel::ReviewData(int row, int column, int role) const {
    const HitReview* review = ReviewOf(row);
    const matter::ReviewState state = review ? review->review.state : matter::ReviewState::Unreviewed;
    const matter::HitChange change = review ? review->change : matter::HitChange::Kept;
    switch (role) {
        case Qt::DisplayRole: return Text(row, column);
        case kSortRole: return column == kReviewColumn ? static_cast<int>(state) : static_cast<int>(change);
        case kReviewRole: return static_cast<int>(state);
        case kChangeRole: return static_cast<int>(change);
        case Qt::ToolTipRole: return review ? FromUtf8(review->review.note) : QVariant();
        default: return {};
    }
}

screen::KeptRecord ResultsModel::Record(int row) const {
    const ResultRow& r = Row(row);
    return screen::RecordOf(*screened_->results, r.candidate, r.listed);
}

screen::ReportRow ResultsModel::ReportRowOf(int row) const {
    const ResultRow& r = Row(row);
    screen::ReportRow report = screen::RowOf(Record(row), r.rank, r.listed.readings, CandidateOf(row));
    screen::TakeDetails(ShowsDetails() ? &*screened_->details : nullptr, report);
    return report;
}

QString ResultsModel::Text(int row, int column) const {
    if (column >= kResultColumns) {
        const HitReview* review = ReviewOf(row);
        if (!review) return {};
        return FromUtf8(column == kReviewColumn ? matter::ReviewStateText(review->review.state)
                                                : matter::HitChangeText(review->change));
    }
    return FromUtf8(screen::TableCellOf(ReportRowOf(row), static_cast<std::size_t>(column)).text);
}

QVariant ResultsModel::SortKey(int row, int column) const {
    if (column >= kResultColumns) return ReviewData(row, column, kSortRole);
    const screen::TableCell cell = screen::TableCellOf(ReportRowOf(row), static_cast<std::size_t>(column));
    // The verdict sorts as T+N does: similar first, the closest first.
    if (column == kVerdictColumn) return Record(row).TPlusN();
    if (cell.number) return static_cast<qlonglong>(*cell.number);
    return FromUtf8(cell.text);
}

QVariant ResultsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    if (index.column() >= kResultColumns) return ReviewData(index.row(), index.column(), role);
    if (role == kReviewRole || role == kChangeRole) return ReviewData(index.row(), kReviewColumn, role);
    const bool similar = engine::VerdictIsSimilar(Record(index.row()).TPlusN());
    switch (role) {
        case Qt::DisplayRole: return Text(index.row(), index.column());
        case kSortRole: return SortKey(index.row(), index.column());
        case Qt::ForegroundRole:
            if (similar) return QBrush(kSimilarColor);
            return index.column() == kVerdictColumn ? QVariant(QBrush(kDissimilarColor)) : QVariant();
        case Qt::TextAlignmentRole:
            if (index.column() == kRankColumn || (index.column() >= kNColumn && index.column() != kVerdictColumn &&
                                                  index.column() < kRegistrationColumn)) {
                return QVariant(Qt::AlignRight | Qt::AlignVCenter);
            }
            return {};
        default: return {};
    }
}

QVariant ResultsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
    // The report's headings, so that the window and the page cannot differ.
    if (section == kReviewColumn && reviews_) return Ja("評価");
    if (section == kChangeColumn && reviews_) return Ja("変化");
    if (section < 0 || section >= kResultColumns) return {};
    return FromUtf8(screen::TableHeading(static_cast<std::size_t>(section), screen::ReportLanguage::Japanese,
                                         {false, false, ShowsDetails()}));
}

}  // namespace screen_window
