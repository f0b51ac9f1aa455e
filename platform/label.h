// TLabel: a line of text on its parent's colour.
#pragma once

#include <string>

#include "platform/control.h"

namespace platform {

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

// A line of text on its parent's colour. Not transparent: it fills its
// rectangle with the parent's colour first. Sized to its text, it follows
// every change of caption or font, keeping its left and top.
class TLabel : public TControl {
public:
    TLabel(std::string name, QWidget* parent);

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);
    void SetAlignment(TAlignment alignment);
    void SetAutoSize(bool autoSize);
    void SetWordWrap(bool wordWrap);

private:
    void FontChanged() override;
    void FitToText();

    std::string caption_;
    bool autoSize_ = true;
    bool wordWrap_ = false;
};

}  // namespace platform
