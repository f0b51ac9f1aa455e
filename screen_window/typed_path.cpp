// Typed paths made absolute against the start folder.
#include "screen_window/typed_path.h"

#include <QDir>

namespace screen_window {

QString PathFromStartFolder(const QString& typed, const QString& startFolder) {
    const QString path = typed.trimmed();
    if (path.isEmpty()) return path;
    if (path == QStringLiteral("~")) return QDir::cleanPath(QDir::homePath());
    if (path.startsWith(QStringLiteral("~/"))) return QDir::cleanPath(QDir::homePath() + path.mid(1));
    return QDir::cleanPath(QDir(startFolder).absoluteFilePath(path));
}

}  // namespace screen_window
