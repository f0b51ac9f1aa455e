// TFont: face, height, colour and style of a form or control.
#pragma once

#include <functional>
#include <string>

#include "platform/colors.h"
#include "platform/flag_set.h"

namespace platform {

enum class TFontStyle : unsigned { fsBold = 1 };
inline constexpr TFontStyle fsBold = TFontStyle::fsBold;
using TFontStyles = FlagSet<TFontStyle>;

// The font of a form or a control: face, character height in pixels, colour
// and style. The control it belongs to redraws whenever it changes.
class TFont {
public:
    TFont() = default;
    // A copy takes the value only: it belongs to no control yet.
    TFont(const TFont& other);
    // Takes the other font's value and redraws this font's control once.
    TFont& operator=(const TFont& other);

    const std::string& Name() const { return name_; }
    int Height() const { return height_; }
    TColor Color() const { return color_; }
    TFontStyles Style() const { return style_; }

    void SetName(std::string name);
    void SetHeight(int pixels);
    void SetColor(TColor color);
    void SetStyle(TFontStyles style);

    // Called by the owning control; not part of the font's value.
    void OnChange(std::function<void()> changed) { changed_ = std::move(changed); }

private:
    void Changed();

    std::string name_;
    int height_ = 12;
    TColor color_ = clWindowText;
    TFontStyles style_;
    std::function<void()> changed_;
};

}  // namespace platform
