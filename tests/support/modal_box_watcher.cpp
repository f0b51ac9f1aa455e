// ModalBoxWatcher: the message boxes a test's actions raise, as the user saw them.
#include "tests/support/modal_box_watcher.h"

#include <QAbstractButton>
#include <QApplication>

namespace testing_support {

ModalBoxWatcher::ModalBoxWatcher(std::vector<QWidget*> watchedWindows, std::function<void()> whileOpen)
    : whileOpen_(std::move(whileOpen)) {
    for (QWidget* window : watchedWindows) watched_.emplace_back(window);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start(5);
}

ModalBoxWatcher::~ModalBoxWatcher() { timer_.stop(); }

void ModalBoxWatcher::Poll() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(window);
        if (box == nullptr || !box->isVisible()) continue;
        SeenBox seen{box->windowTitle().toStdString(), box->text().toStdString(), box->icon(), {}};
        for (const QPointer<QWidget>& watched : watched_) {
            seen.windowsEnabled.push_back(!watched.isNull() && watched->isEnabled());
        }
        boxes_.push_back(seen);
        if (whileOpen_) whileOpen_();
        box->button(QMessageBox::Ok)->click();
        return;
    }
}

}  // namespace testing_support
