// The default window font and the face that stands in for it on this desktop.
#include "platform/fonts.h"

#include <QApplication>
#include <QFont>

#include "platform/qt_conversions.h"

namespace platform {

TFont WindowFont() {
    TFont font;
    font.SetName("ＭＳ Ｐゴシック");
    font.SetHeight(12);
    font.SetColor(clWindowText);
    return font;
}

void InstallWindowFont() {
    const QStringList standIns{"IPAPGothic", "IPA Pゴシック", "Noto Sans CJK JP"};
    QFont::insertSubstitutions("ＭＳ Ｐゴシック", standIns);
    QFont::insertSubstitutions("MS PGothic", standIns);
    QApplication::setFont(ToQFont(WindowFont()));
}

}  // namespace platform
