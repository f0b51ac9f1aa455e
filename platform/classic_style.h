// ClassicStyle: the Windows style, drawn where it parts from the classic system.
#pragma once

// Inside the platform only: the style every window of the program draws with.

#include <QProxyStyle>

namespace platform {

// Qt's Windows style with two corrections. A push button's bevel covers its
// whole rectangle; only the default button gives up the outer pixel, to the
// black frame that marks it. And a window that a message box holds keeps its
// look: its text is neither greyed nor etched, its pictures not faded.
class ClassicStyle : public QProxyStyle {
public:
    ClassicStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole textRole) const override;
    QPixmap generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap, const QStyleOption* option) const override;
};

}  // namespace platform
