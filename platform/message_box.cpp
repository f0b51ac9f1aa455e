// Message boxes: their style flags, buttons and results.
#include "platform/message_box.h"

#include <QMessageBox>

#include "platform/qt_conversions.h"

namespace platform {
namespace {

constexpr std::uint16_t kIconMask = 0x00F0;

}  // namespace

int ShowMessageBox(std::string_view text, std::string_view caption, std::uint16_t flags) {
    QMessageBox box;
    box.setWindowTitle(ToQString(caption));
    box.setTextFormat(Qt::PlainText);
    box.setText(ToQString(text));
    box.setIcon((flags & kIconMask) == MB_ICONERROR ? QMessageBox::Critical : QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    return IDOK;
}

}  // namespace platform
