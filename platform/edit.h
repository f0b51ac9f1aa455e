// TEdit: a single-line edit field.
#pragma once

#include <string>

#include "platform/control.h"
#include "platform/events.h"

namespace platform {

// A single-line edit field. Its text is UTF-8; it takes whatever the desktop
// types into it, its input method included, and has no length limit.
class TEdit : public TWinControl {
public:
    TEdit(std::string name, QWidget* parent);

    std::string Text() const;
    void SetText(const std::string& text);
    // Whether entering the field other than by a mouse click selects all of it.
    void SetAutoSelect(bool autoSelect) { autoSelect_ = autoSelect; }
    bool AutoSelect() const { return autoSelect_; }

    // Entering the field from the program selects its text (AutoSelect), also
    // when its window becomes active only afterwards, as after a message box.
    void SetFocus() override;

    void SetOnKeyDown(TKeyEvent handler) { onKeyDown_ = std::move(handler); }
    void SetOnKeyPress(TKeyPressEvent handler) { onKeyPress_ = std::move(handler); }

private:
    friend class EditWidget;

    bool autoSelect_ = true;
    TKeyEvent onKeyDown_;
    TKeyPressEvent onKeyPress_;
};

}  // namespace platform
