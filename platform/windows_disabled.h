// Disabling the application's other windows while a message box is up.
#pragma once

// Inside the platform only: what makes the application's message boxes
// application-modal.

#include <QPointer>
#include <QWidget>
#include <utility>
#include <vector>

namespace platform {

// While it lives, every visible and enabled top-level window of the program
// is disabled. Afterwards, however the box ended, those that still exist are
// enabled again with their focus where it was, and the window that was
// active is active again.
class WindowsDisabled {
public:
    WindowsDisabled();
    WindowsDisabled(const WindowsDisabled&) = delete;
    WindowsDisabled& operator=(const WindowsDisabled&) = delete;
    ~WindowsDisabled();

private:
    QPointer<QWidget> active_;
    std::vector<std::pair<QPointer<QWidget>, QPointer<QWidget>>> disabled_;  // window, its focus
};

}  // namespace platform
