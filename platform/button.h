// TButton: a push button and its click, Space and Enter.
#pragma once

#include <string>

#include "platform/control.h"
#include "platform/events.h"

namespace platform {

// A push button: pressed by a click, by Space or Enter while it has the focus,
// and, as its window's default button, by Enter anywhere in the window.
class TButton : public TWinControl {
public:
    TButton(std::string name, QWidget* parent);

    std::string Caption() const;
    void SetCaption(const std::string& caption);
    bool Default() const { return default_; }
    void SetDefault(bool isDefault);

    void SetOnClick(TNotifyEvent handler) { onClick_ = std::move(handler); }
    void SetOnKeyDown(TKeyEvent handler) { onKeyDown_ = std::move(handler); }

    // Presses the button as a click would.
    void Click();

private:
    friend class ButtonWidget;

    bool default_ = false;
    TNotifyEvent onClick_;
    TKeyEvent onKeyDown_;
};

}  // namespace platform
