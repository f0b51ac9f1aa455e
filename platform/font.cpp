// TFont: face, height, colour and style of a form or control.
#include "platform/font.h"

#include <utility>

namespace platform {

// Leaves changed_ empty, so setters on the copy notify nobody; a defaulted copy would carry the
// callback along.
TFont::TFont(const TFont& other)
    : name_(other.name_), height_(other.height_), color_(other.color_), style_(other.style_) {}

TFont& TFont::operator=(const TFont& other) {
    name_ = other.name_;
    height_ = other.height_;
    color_ = other.color_;
    style_ = other.style_;
    // Runs once, after all four fields are set, through this font's own callback, which the
    // assignment leaves in place.
    Changed();
    return *this;
}

void TFont::SetName(std::string name) {
    name_ = std::move(name);
    Changed();
}

void TFont::SetHeight(int pixels) {
    height_ = pixels;
    Changed();
}

void TFont::SetColor(TColor color) {
    color_ = color;
    Changed();
}

void TFont::SetStyle(TFontStyles style) {
    style_ = style;
    Changed();
}

void TFont::Changed() {
    // Calling an empty std::function would throw.
    if (changed_) changed_();
}

}  // namespace platform
