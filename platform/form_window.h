// The top-level Qt window behind a form.
#pragma once

// Inside the platform only: the top-level Qt window of a form.

#include <QWidget>

namespace platform {

class TForm;

// The window: a menu bar, if the form has one, above a client area of a
// fixed size in which the controls sit.
class FormWindow : public QWidget {
public:
    explicit FormWindow(TForm& form);

    QWidget* Client() const { return client_; }
    void SetClientSize(int width, int height);
    void SetMenuBar(QWidget* menuBar);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    TForm& form_;
    QWidget* client_;
    bool shownBefore_ = false;
};

}  // namespace platform
