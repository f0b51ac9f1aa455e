// The skipped lines' table, row by row from the screen's results.
#include "screen_window/skipped_lines_model.h"

#include <algorithm>
#include <limits>

#include "screen/skip_reason.h"

namespace screen_window {
namespace {

QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

void SkippedLinesModel::Show(std::shared_ptr<const ScreenedResults> screened, bool padded) {
    beginResetModel();
    screened_ = std::move(screened);
    padded_ = padded;
    firstRows_.assign(1, 0);
    if (screened_) {
        for (std::size_t c = 0; c < screen::ScreenedCandidates(*screened_->results); ++c) {
            const screen::ScreenCounts& result = screen::CountsOf(*screened_->results, c);
            firstRows_.push_back(firstRows_.back() + result.skippedLines.size() + (result.skippedLinesBeyond > 0 ? 1 : 0));
        }
    }
    endResetModel();
}

int SkippedLinesModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || firstRows_.empty()) return 0;
    // A view counts rows in an int; the rest are summed beside the verdict.
    return static_cast<int>(std::min<std::uint64_t>(firstRows_.back(), std::numeric_limits<int>::max()));
}

int SkippedLinesModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumns; }

QVariant SkippedLinesModel::BeyondRow(std::size_t candidate, const screen::ScreenCounts& result, int column) const {
    if (column == CandidateColumn) {
        return candidate < screened_->candidates.size() ? FromUtf8(screened_->candidates[candidate]) : QString();
    }
    if (column != ReasonColumn) return {};
    return QString::fromUtf8("ほか ") + QString::number(result.skippedLinesBeyond) +
           QString::fromUtf8(" 行 (一覧は初めの ") + QString::number(result.skippedLines.size()) +
           QString::fromUtf8(" 行まで)");
}

QVariant SkippedLinesModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount() || !screened_) return {};
    const auto row = static_cast<std::uint64_t>(index.row());
    const std::size_t candidate =
        static_cast<std::size_t>(std::upper_bound(firstRows_.begin(), firstRows_.end(), row) - firstRows_.begin()) - 1;
    const screen::ScreenCounts& result = screen::CountsOf(*screened_->results, candidate);
    const std::uint64_t kept = row - firstRows_[candidate];
    if (kept == result.skippedLines.size()) return BeyondRow(candidate, result, index.column());
    const screen::SkippedLine& skipped = result.skippedLines[kept];
    switch (index.column()) {
        case CandidateColumn:
            return candidate < screened_->candidates.size() ? FromUtf8(screened_->candidates[candidate]) : QString();
        case LineColumn: return QVariant::fromValue<qulonglong>(skipped.line);
        case IdColumn: return FromUtf8(skipped.id);
        case ReadingColumn: return FromUtf8(skipped.reading);
        case ReasonColumn:
            return FromUtf8(screen::SkipReasonText(skipped.reason, screen::ReportLanguage::Japanese, padded_));
        default: return {};
    }
}

QVariant SkippedLinesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
        case CandidateColumn: return QString::fromUtf8("調査した商標");
        case LineColumn: return QString::fromUtf8("行");
        case IdColumn: return QString::fromUtf8("登録番号");
        case ReadingColumn: return QString::fromUtf8("称呼");
        case ReasonColumn: return QString::fromUtf8("理由");
        default: return {};
    }
}

}  // namespace screen_window
