// Restoring, raising and activating a top-level window.

#include "platform/window_front.h"

#include <QWidget>

namespace platform {

// Raising and activating alone leave a minimised window minimised, and
// hiding and showing it again brings it back minimised too.
void BringWindowToFront(QWidget& window) {
    if (window.isMinimized()) window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.raise();
    window.activateWindow();
}

}  // namespace platform
