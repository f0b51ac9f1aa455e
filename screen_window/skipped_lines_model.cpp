// The skipped lines' list, row by row from the screen's results.
#include "screen_window/skipped_lines_model.h"

#include "screen/skip_reason.h"

namespace screen_window {

void SkippedLinesModel::Show(std::shared_ptr<const ScreenedResults> screened) {
    beginResetModel();
    screened_ = std::move(screened);
    if (screened_ && screened_->results.candidates.empty()) screened_.reset();
    endResetModel();
}

int SkippedLinesModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !screened_) return 0;
    return static_cast<int>(screened_->results.candidates.front().skippedLines.size());
}

QVariant SkippedLinesModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) return {};
    const screen::SkippedLine& skipped =
        screened_->results.candidates.front().skippedLines[static_cast<std::size_t>(index.row())];
    const std::string reason = screen::SkipReasonText(skipped.reason, screen::ReportLanguage::Japanese);
    return QString::fromUtf8("行 ") + QString::number(skipped.line) + QStringLiteral(": ") +
           QString::fromUtf8(reason.data(), static_cast<qsizetype>(reason.size()));
}

}  // namespace screen_window
