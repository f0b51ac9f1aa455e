// The lines a screen skipped, every candidate's, with their ids, readings and
// reasons, as a table that costs nothing however many there are: each row
// is made when it is shown.
#pragma once

#include <QAbstractTableModel>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "screen_window/results_model.h"

namespace screen_window {

// The skipped lines the window keeps and lists for each candidate; those
// beyond are counted in one last row of the candidate's, so that a register
// of many faulty lines screened for many candidates costs little memory.
inline constexpr std::size_t kSkippedLinesListed = 1000;

class SkippedLinesModel : public QAbstractTableModel {
public:
    enum Column { CandidateColumn, LineColumn, IdColumn, ReadingColumn, ReasonColumn, kColumns };

    using QAbstractTableModel::QAbstractTableModel;

    // Each candidate's skipped lines in turn, those beyond the ones kept
    // counted in a row after them: lengths and scripts skip different lines
    // for different candidates. `padded`: the screen mended lengths, so a
    // length it refused differs by three units or more.
    void Show(std::shared_ptr<const ScreenedResults> screened, bool padded);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    // The row after a candidate's kept lines that counts the others.
    QVariant BeyondRow(std::size_t candidate, const screen::ScreenCounts& result, int column) const;

    std::shared_ptr<const ScreenedResults> screened_;
    // The first row of each candidate, and past the last one the rows in all.
    std::vector<std::uint64_t> firstRows_;
    bool padded_ = false;
};

}  // namespace screen_window
