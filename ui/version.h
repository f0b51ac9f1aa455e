#pragma once

#include "platform/form.h"

namespace ui {

// The about box, created hidden at start-up and shown from the main window's
// Help menu. For now its layout holds the window alone.
class TForm2 : public platform::TForm {
public:
    TForm2() : platform::TForm("TFORM2") {}

private:
    platform::FormBindings Bindings() override { return {}; }
};

// The about box, set once at start-up.
extern TForm2* Form2;

}  // namespace ui
