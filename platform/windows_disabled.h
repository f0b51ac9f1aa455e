// Disabling the application's other windows while a message box is up.
#pragma once

// Inside the platform only: what makes the application's message boxes
// application-modal.

#include <QPalette>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace platform {

// While it lives, every visible and enabled top-level window of the program
// is disabled, and keeps the look it had: a disabled window of the classic
// system is not drawn again. Afterwards, however the box ended, those that
// still exist are enabled again with their focus where it was, and the
// window that was active is active again.
class WindowsDisabled {
public:
    WindowsDisabled();
    WindowsDisabled(const WindowsDisabled&) = delete;
    WindowsDisabled& operator=(const WindowsDisabled&) = delete;
    ~WindowsDisabled();

private:
    struct Held {
        QPointer<QWidget> window;
        QPointer<QWidget> focus;
        QPalette palette;  // the window's own, given back afterwards
    };

    QPointer<QWidget> active_;
    std::vector<Held> held_;
};

// Whether `widget` is disabled only because a message box holds its window,
// so that it is drawn as if enabled.
bool HeldByMessageBox(const QWidget* widget);

}  // namespace platform
