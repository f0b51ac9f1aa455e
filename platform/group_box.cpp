// TGroupBox: a framed group with a caption.
#include "platform/group_box.h"

#include <QGroupBox>
#include <utility>

#include "platform/qt_conversions.h"

namespace platform {

// Wraps a QGroupBox whose title is the one store of the caption, so both accessors cast Widget()
// back to the type the constructor created.
TGroupBox::TGroupBox(std::string name, QWidget* parent)
    : TWinControl(std::move(name), new QGroupBox(parent)) {}

std::string TGroupBox::Caption() const { return ToUtf8(static_cast<QGroupBox*>(Widget())->title()); }

void TGroupBox::SetCaption(const std::string& caption) {
    static_cast<QGroupBox*>(Widget())->setTitle(ToQString(caption));
}

}  // namespace platform
