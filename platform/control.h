// TControl and TWinControl: placement, visibility, focus and fonts of a form's parts.
#pragma once

#include <string>

#include "platform/font.h"
#include "platform/object.h"

class QWidget;

namespace platform {

// A visible part of a form, placed in pixels relative to its parent's client
// area. Its widget belongs to the form's window and goes with it.
class TControl : public TComponent {
public:
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetBounds(int left, int top, int width, int height);

    // The control's font; a change shows at once.
    TFont& Font() { return font_; }
    const TFont& Font() const { return font_; }

    // For the platform and for tests that drive the real widget.
    QWidget* Widget() const { return widget_; }

protected:
    TControl(std::string name, QWidget* widget);
    // Controls whose size follows their text re-measure themselves here.
    virtual void FontChanged();

private:
    QWidget* widget_;
    TFont font_;
};

// A control that can hold the keyboard focus.
class TWinControl : public TControl {
public:
    virtual void SetFocus();
    bool Focused() const;

protected:
    using TControl::TControl;
};

}  // namespace platform
