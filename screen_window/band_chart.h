// The bar chart of how many listed marks fall in each band of T+N, on a log
// scale, with the similarity threshold drawn between the bands either side.
#pragma once

#include <QWidget>

#include "screen/tpn_bands.h"

namespace screen_window {

class BandChart : public QWidget {
public:
    explicit BandChart(QWidget* parent = nullptr);

    void SetCounts(const screen::TPlusNBandCounts& counts);
    const screen::TPlusNBandCounts& Counts() const { return counts_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    screen::TPlusNBandCounts counts_{};
};

}  // namespace screen_window
