// TButton: a push button and its click, Space and Enter.
#include "platform/button.h"

#include <QKeyEvent>
#include <QPushButton>
#include <utility>

#include "platform/dispatch_guard.h"
#include "platform/key_translation.h"
#include "platform/qt_conversions.h"

namespace platform {

class ButtonWidget : public QPushButton {
public:
    ButtonWidget(TButton& button, QWidget* parent) : QPushButton(parent), button_(button) {
        // Enter presses a focused button in every window, not only in dialogs.
        setAutoDefault(true);
        connect(this, &QPushButton::clicked, [this] {
            if (button_.onClick_) RunGuarded([this] { button_.onClick_(&button_); });
        });
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (RunKeyDown(button_.onKeyDown_, &button_, *event) || !hasFocus()) return;
        QPushButton::keyPressEvent(event);
    }

private:
    TButton& button_;
};

TButton::TButton(std::string name, QWidget* parent)
    : TWinControl(std::move(name), new ButtonWidget(*this, parent)) {}

std::string TButton::Caption() const { return ToUtf8(static_cast<QPushButton*>(Widget())->text()); }

void TButton::SetCaption(const std::string& caption) {
    static_cast<QPushButton*>(Widget())->setText(ToQString(caption));
}

void TButton::SetDefault(bool isDefault) {
    default_ = isDefault;
    static_cast<QPushButton*>(Widget())->setDefault(isDefault);
}

void TButton::Click() { static_cast<QPushButton*>(Widget())->click(); }

}  // namespace platform
