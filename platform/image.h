// TImage: a picture drawn at its own size.
#pragma once

#include <string>

#include "platform/control.h"

namespace platform {

// A picture drawn at its own size at the control's top-left corner: not
// stretched, not centred, clipped to the control.
class TImage : public TControl {
public:
    TImage(std::string name, QWidget* parent);

    // Shows the icon resource of that name (MAINICON, say). Fails with
    // EResNotFound when the program holds no such icon.
    void LoadIcon(const std::string& resourceName);
};

}  // namespace platform
