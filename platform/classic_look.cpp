// The Windows style and the classic system colours for the whole program.

#include "platform/classic_look.h"

#include <QApplication>

#include "platform/classic_style.h"

namespace platform {

QPalette ClassicPalette() {
    const QColor buttonFace(0xC0, 0xC0, 0xC0);
    const QColor window(0xFF, 0xFF, 0xFF);
    const QColor windowText(0x00, 0x00, 0x00);
    const QColor grayText(0x80, 0x80, 0x80);
    const QColor highlight(0x00, 0x00, 0x80);
    const QColor light(0xFF, 0xFF, 0xFF);
    const QColor shadow(0x80, 0x80, 0x80);
    const QColor darkShadow(0x00, 0x00, 0x00);
    QPalette palette;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, buttonFace);
        palette.setColor(group, QPalette::Button, buttonFace);
        palette.setColor(group, QPalette::Base, window);
        palette.setColor(group, QPalette::AlternateBase, buttonFace);
        palette.setColor(group, QPalette::WindowText, windowText);
        palette.setColor(group, QPalette::Text, windowText);
        palette.setColor(group, QPalette::ButtonText, windowText);
        palette.setColor(group, QPalette::PlaceholderText, grayText);
        palette.setColor(group, QPalette::BrightText, window);
        palette.setColor(group, QPalette::Highlight, highlight);
        palette.setColor(group, QPalette::HighlightedText, window);
        // The Windows style draws its 3D edges from these four: the light
        // and shadow outside, the face colour and the shadow inside.
        palette.setColor(group, QPalette::Light, light);
        palette.setColor(group, QPalette::Midlight, buttonFace);
        palette.setColor(group, QPalette::Mid, shadow);
        palette.setColor(group, QPalette::Dark, shadow);
        palette.setColor(group, QPalette::Shadow, darkShadow);
        palette.setColor(group, QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
        palette.setColor(group, QPalette::ToolTipText, windowText);
    }
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, grayText);
    }
    palette.setColor(QPalette::Disabled, QPalette::Base, buttonFace);
    return palette;
}

void InstallClassicLook() {
    QApplication::setStyle(new ClassicStyle);
    QApplication::setPalette(ClassicPalette());
}

}  // namespace platform
