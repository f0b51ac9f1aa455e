// Disabling the application's other windows while a message box is up.
#include "platform/windows_disabled.h"

#include <QApplication>

namespace platform {

WindowsDisabled::WindowsDisabled() : active_(QApplication::activeWindow()) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || !window->isEnabled()) continue;
        disabled_.emplace_back(window, window->focusWidget());
        window->setEnabled(false);
    }
}

WindowsDisabled::~WindowsDisabled() {
    for (const auto& [window, focus] : disabled_) {
        if (window.isNull()) continue;
        window->setEnabled(true);
        if (!focus.isNull()) focus->setFocus(Qt::ActiveWindowFocusReason);
    }
    if (!active_.isNull()) active_->activateWindow();
}

}  // namespace platform
