// Conversions between the platform's vocabulary and Qt's.
#include "platform/qt_conversions.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace platform {

QColor ToQColor(TColor color) {
    if ((color & kSchemeColor) != 0) {
        const QPalette palette = QApplication::palette();
        switch (color) {
            case clWindow: return palette.color(QPalette::Base);
            case clWindowText: return palette.color(QPalette::WindowText);
            case clBtnFace: return palette.color(QPalette::Button);
            default: return palette.color(QPalette::WindowText);
        }
    }
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

QFont ToQFont(const TFont& font) {
    QFont qfont(ToQString(font.Name()));
    qfont.setPixelSize(font.Height());
    qfont.setBold(font.Style().Contains(fsBold));
    return qfont;
}

void ApplyFont(QWidget& widget, const TFont& font) {
    widget.setFont(ToQFont(font));
    QPalette palette = widget.palette();
    const QColor color = ToQColor(font.Color());
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::All, role, color);
    }
    widget.setPalette(palette);
}

}  // namespace platform
