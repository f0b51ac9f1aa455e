// Conversions between the platform's vocabulary and Qt's.
#pragma once

// Inside the platform only: the Qt side of the platform's own vocabulary.

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringDecoder>
#include <string>
#include <string_view>

#include "platform/colors.h"
#include "platform/font.h"

class QWidget;

namespace platform {

// Keeps a leading byte order mark as the character it is: a name set with
// one is refused, as the command-line judge refuses it.
inline QString ToQString(std::string_view utf8) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return decoder(QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

inline std::string ToUtf8(const QString& text) { return text.toUtf8().toStdString(); }

// A colour of the desktop's scheme resolves through the application palette.
QColor ToQColor(TColor color);

QFont ToQFont(const TFont& font);

// Shows `font` on `widget`: face, size and style, and its colour as the text
// colour in every state, so a window disabled behind a message box keeps its
// look.
void ApplyFont(QWidget& widget, const TFont& font);

}  // namespace platform
