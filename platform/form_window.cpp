// The top-level Qt window behind a form.
#include "platform/form_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "platform/application.h"
#include "platform/form.h"

namespace platform {

FormWindow::FormWindow(TForm& form) : form_(form), client_(new QWidget(this)) {
    client_->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(client_);
}

void FormWindow::SetClientSize(int width, int height) { client_->setFixedSize(width, height); }

void FormWindow::SetMenuBar(QWidget* menuBar) { layout()->setMenuBar(menuBar); }

// The main window's close ends the program through the quit request and
// leaves the window to the exit steps; any other window is only hidden.
void FormWindow::closeEvent(QCloseEvent* event) {
    if (Application != nullptr && Application->MainForm() == &form_) {
        event->ignore();
        Application->RequestQuit();
        return;
    }
    event->accept();
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && event->modifiers() == Qt::NoModifier && form_.PressDefaultButton()) return;
    QWidget::keyPressEvent(event);
}

void FormWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!shownBefore_) {
        shownBefore_ = true;
        form_.FocusFirstControl();
    }
}

}  // namespace platform
