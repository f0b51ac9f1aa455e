// Painting the chart of T+N bands.
#include "screen_window/band_chart.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "engine/verdict.h"

namespace screen_window {
namespace {

constexpr int kMargin = 8;
constexpr int kLabelHeight = 16;

// The bands below the threshold are similar: the judging window's red; blue above.
const QColor kSimilarBar(0xFF, 0x00, 0x00);
const QColor kDissimilarBar(0x00, 0x00, 0xFF);

}  // namespace

BandChart::BandChart(QWidget* parent) : QWidget(parent) {
    setAccessibleName(QString::fromUtf8("T+Nの分布"));
    setMinimumHeight(120);
}

void BandChart::SetCounts(const screen::TPlusNBandCounts& counts) {
    counts_ = counts;
    update();
}

QSize BandChart::sizeHint() const { return {360, 160}; }

void BandChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    // Above the bars: the caption, the threshold's label, a bar's count.
    const int plotTop = kMargin + 3 * kLabelHeight;
    const int plotBottom = height() - kMargin - kLabelHeight;
    const int plotHeight = std::max(1, plotBottom - plotTop);
    const int slot = std::max(1, (width() - 2 * kMargin) / static_cast<int>(screen::kTPlusNBands));
    const std::uint64_t most = std::max<std::uint64_t>(1, *std::max_element(counts_.begin(), counts_.end()));
    for (std::size_t band = 0; band < screen::kTPlusNBands; ++band) {
        const int left = kMargin + static_cast<int>(band) * slot;
        // On a log scale: a field of a million far marks beside three near
        // ones still shows the three.
        const double share = std::log1p(static_cast<double>(counts_[band])) / std::log1p(static_cast<double>(most));
        const int bar = static_cast<int>(share * plotHeight);
        const bool similar = band < screen::TPlusNBand(engine::kSimilarityThreshold);
        painter.fillRect(left + slot / 6, plotBottom - bar, slot * 2 / 3, bar, similar ? kSimilarBar : kDissimilarBar);
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(QRect(left, plotBottom - bar - kLabelHeight, slot, kLabelHeight), Qt::AlignCenter,
                         QString::number(counts_[band]));
        painter.drawText(QRect(left, plotBottom + 2, slot, kLabelHeight), Qt::AlignCenter,
                         QString::fromUtf8(screen::TPlusNBandLabel(band).data(), static_cast<qsizetype>(screen::TPlusNBandLabel(band).size())));
    }
    std::uint64_t marks = 0;
    for (const std::uint64_t count : counts_) marks += count;
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(QRect(kMargin, kMargin - 4, width() / 2, kLabelHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::fromUtf8("表示した商標 ") + QString::number(marks) + QString::fromUtf8(" 件の T+N (対数目盛)"));
    // The threshold: between the last similar band and the first that is not.
    const int threshold = kMargin + static_cast<int>(screen::TPlusNBand(engine::kSimilarityThreshold)) * slot;
    painter.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DashLine));
    painter.drawLine(threshold, kMargin + kLabelHeight, threshold, plotBottom);
    painter.drawText(QRect(threshold + 3, kMargin + kLabelHeight, slot * 2, kLabelHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::fromUtf8("閾値 ") + QString::number(engine::kSimilarityThreshold));
}

}  // namespace screen_window
