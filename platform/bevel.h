// TBevel: a sunken or raised frame or line.
#pragma once

#include <string>

#include "platform/control.h"

namespace platform {

enum class TBevelShape { bsBox, bsTopLine, bsBottomLine };
enum class TBevelStyle { bsLowered, bsRaised };

// A sunken or raised frame or line, drawn over whatever lies under it; it
// takes no input.
class TBevel : public TControl {
public:
    TBevel(std::string name, QWidget* parent);

    TBevelShape Shape() const { return shape_; }
    TBevelStyle Style() const { return style_; }
    void SetShape(TBevelShape shape);
    void SetStyle(TBevelStyle style);

private:
    friend class BevelWidget;

    TBevelShape shape_ = TBevelShape::bsBox;
    TBevelStyle style_ = TBevelStyle::bsLowered;
};

}  // namespace platform
