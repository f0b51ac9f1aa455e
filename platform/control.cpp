// TControl and TWinControl: placement, visibility, focus and fonts of a form's parts.
#include "platform/control.h"

#include <QWidget>
#include <utility>

#include "platform/qt_conversions.h"

namespace platform {

TControl::TControl(std::string name, QWidget* widget) : TComponent(std::move(name)), widget_(widget) {
    font_.OnChange([this] { FontChanged(); });
}

int TControl::Left() const { return widget_->x(); }
int TControl::Top() const { return widget_->y(); }
int TControl::Width() const { return widget_->width(); }
int TControl::Height() const { return widget_->height(); }

void TControl::SetBounds(int left, int top, int width, int height) {
    widget_->setGeometry(left, top, width, height);
}

void TControl::FontChanged() { ApplyFont(*widget_, font_); }

void TWinControl::SetFocus() { Widget()->setFocus(Qt::OtherFocusReason); }

bool TWinControl::Focused() const { return Widget()->hasFocus(); }

}  // namespace platform
