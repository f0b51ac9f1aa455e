// Disabling the application's other windows while a message box is up.
#include "platform/windows_disabled.h"

#include <QApplication>
#include <QVariant>

namespace platform {
namespace {

constexpr char kHeldProperty[] = "heldByMessageBox";

// The window's palette with its disabled colours those it shows while
// inactive, which it is while the box is up.
QPalette LookingInactive(QPalette palette) {
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto colorRole = static_cast<QPalette::ColorRole>(role);
        palette.setBrush(QPalette::Disabled, colorRole, palette.brush(QPalette::Inactive, colorRole));
    }
    return palette;
}

}  // namespace

WindowsDisabled::WindowsDisabled() : active_(QApplication::activeWindow()) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || !window->isEnabled()) continue;
        held_.push_back(Held{window, window->focusWidget(), window->palette()});
        window->setProperty(kHeldProperty, true);
        window->setPalette(LookingInactive(window->palette()));
        window->setEnabled(false);
    }
}

WindowsDisabled::~WindowsDisabled() {
    for (const Held& held : held_) {
        if (held.window.isNull()) continue;
        held.window->setEnabled(true);
        held.window->setPalette(held.palette);
        held.window->setProperty(kHeldProperty, QVariant());
        if (!held.focus.isNull()) held.focus->setFocus(Qt::ActiveWindowFocusReason);
    }
    if (!active_.isNull()) active_->activateWindow();
}

bool HeldByMessageBox(const QWidget* widget) {
    for (const QWidget* inside = widget; inside != nullptr; inside = inside->parentWidget()) {
        if (inside->isWindow()) return inside->property(kHeldProperty).toBool();
        if (inside->testAttribute(Qt::WA_ForceDisabled)) return false;  // disabled by itself
    }
    return false;
}

}  // namespace platform
