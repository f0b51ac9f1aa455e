#pragma once

// Inside the platform only: bringing a top-level window back to the user.

class QWidget;

namespace platform {

// Restores the window if the user minimised it, then raises and activates
// it, so that a command that shows a window always shows it in front, where
// it was.
void BringWindowToFront(QWidget& window);

}  // namespace platform
