// TGroupBox: a framed group with a caption.
#pragma once

#include <string>

#include "platform/control.h"

namespace platform {

// A framed group with a caption; its controls are placed relative to its own
// top-left corner. It never takes the focus itself.
class TGroupBox : public TWinControl {
public:
    TGroupBox(std::string name, QWidget* parent);

    std::string Caption() const;
    void SetCaption(const std::string& caption);
};

}  // namespace platform
