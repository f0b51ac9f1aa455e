// ModalBoxWatcher: the message boxes a test's actions raise, as the user saw them.
#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

namespace testing_support {

// One message box as the user saw it.
struct SeenBox {
    std::string caption;
    std::string text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    std::vector<bool> windowsEnabled;  // of the watched windows, while it was open
};

// Answers every message box the program opens with OK, as a user would,
// after noting what it showed. `whileOpen` runs inside the box's own loop.
class ModalBoxWatcher {
public:
    explicit ModalBoxWatcher(std::vector<QWidget*> watchedWindows = {},
                             std::function<void()> whileOpen = {});
    ~ModalBoxWatcher();

    const std::vector<SeenBox>& Boxes() const { return boxes_; }

private:
    void Poll();

    std::vector<QPointer<QWidget>> watched_;
    std::function<void()> whileOpen_;
    std::vector<SeenBox> boxes_;
    QTimer timer_;
};

}  // namespace testing_support
