// TBevel: a sunken or raised frame or line.
#include "platform/bevel.h"

#include <QPainter>
#include <QWidget>
#include <utility>

namespace platform {

class BevelWidget : public QWidget {
public:
    BevelWidget(const TBevel& bevel, QWidget* parent) : QWidget(parent), bevel_(bevel) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    // A lowered bevel has its shadow above and to the left and its light
    // below and to the right; a raised one the other way round.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const bool lowered = bevel_.Style() == TBevelStyle::bsLowered;
        const QColor first = palette().color(lowered ? QPalette::Dark : QPalette::Light);
        const QColor second = palette().color(lowered ? QPalette::Light : QPalette::Dark);
        const int right = width() - 1;
        const int bottom = height() - 1;
        switch (bevel_.Shape()) {
            case TBevelShape::bsBox:
                painter.setPen(first);
                painter.drawLine(0, 0, right, 0);
                painter.drawLine(0, 0, 0, bottom);
                painter.setPen(second);
                painter.drawLine(0, bottom, right, bottom);
                painter.drawLine(right, 0, right, bottom);
                break;
            case TBevelShape::bsTopLine:
                painter.setPen(first);
                painter.drawLine(0, 0, right, 0);
                painter.setPen(second);
                painter.drawLine(0, 1, right, 1);
                break;
            case TBevelShape::bsBottomLine:
                painter.setPen(first);
                painter.drawLine(0, bottom - 1, right, bottom - 1);
                painter.setPen(second);
                painter.drawLine(0, bottom, right, bottom);
                break;
        }
    }

private:
    const TBevel& bevel_;
};

TBevel::TBevel(std::string name, QWidget* parent)
    : TControl(std::move(name), new BevelWidget(*this, parent)) {}

void TBevel::SetShape(TBevelShape shape) {
    shape_ = shape;
    Widget()->update();
}

void TBevel::SetStyle(TBevelStyle style) {
    style_ = style;
    Widget()->update();
}

}  // namespace platform
