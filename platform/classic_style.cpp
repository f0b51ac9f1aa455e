// ClassicStyle: the Windows style, drawn where it parts from the classic system.
#include "platform/classic_style.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QWidget>

#include "platform/windows_disabled.h"

namespace platform {
namespace {

// The widget a painter draws on, when it draws on one.
const QWidget* PaintedWidget(const QPainter* painter) {
    const QPaintDevice* device = painter == nullptr ? nullptr : painter->device();
    if (device == nullptr || device->devType() != QInternal::Widget) return nullptr;
    return static_cast<const QWidget*>(device);
}

}  // namespace

ClassicStyle::ClassicStyle() : QProxyStyle(QStyleFactory::create("Windows")) {}

// The default button's black frame, on all four sides of its rectangle.
void ClassicStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
    if (element != PE_FrameDefaultButton) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const QRect& r = option->rect;
    const QBrush frame = option->palette.shadow();
    painter->fillRect(QRect(r.left(), r.top(), r.width(), 1), frame);
    painter->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), frame);
    painter->fillRect(QRect(r.left(), r.top(), 1, r.height()), frame);
    painter->fillRect(QRect(r.right(), r.top(), 1, r.height()), frame);
}

// The Windows style keeps room for the default frame around every button
// that may become the default, which leaves the others a pixel short on
// each side.
void ClassicStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (element == CE_PushButtonBevel && button != nullptr &&
        !button->features.testFlag(QStyleOptionButton::DefaultButton)) {
        QStyleOptionButton full = *button;
        full.features &= ~QStyleOptionButton::AutoDefaultButton;
        QProxyStyle::drawControl(element, &full, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void ClassicStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                                bool enabled, const QString& text, QPalette::ColorRole textRole) const {
    const bool looksEnabled = enabled || HeldByMessageBox(PaintedWidget(painter));
    QProxyStyle::drawItemText(painter, rect, flags, palette, looksEnabled, text, textRole);
}

QPixmap ClassicStyle::generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap,
                                          const QStyleOption* option) const {
    const QObject* owner = option == nullptr ? nullptr : option->styleObject;
    if (mode == QIcon::Disabled && owner != nullptr && owner->isWidgetType() &&
        HeldByMessageBox(static_cast<const QWidget*>(owner))) {
        return pixmap;
    }
    return QProxyStyle::generatedIconPixmap(mode, pixmap, option);
}

}  // namespace platform
