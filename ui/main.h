#pragma once

#include "platform/form.h"
#include "platform/main_menu.h"

namespace ui {

// The main window. For now it holds the menu and the window alone.
class TForm1 : public platform::TForm {
public:
    TForm1() : platform::TForm("TFORM1") {}

    platform::TMainMenu* MainMenu1 = nullptr;
    platform::TMenuItem* N1 = nullptr;
    platform::TMenuItem* KX1 = nullptr;
    platform::TMenuItem* Help1 = nullptr;
    platform::TMenuItem* Tutorial1 = nullptr;
    platform::TMenuItem* KVorudT1 = nullptr;

    void KX1Click(platform::TObject* Sender);
    void KVorudT1Click(platform::TObject* Sender);
    void Tutorial1Click(platform::TObject* Sender);
    void FormDestroy(platform::TObject* Sender);

private:
    platform::FormBindings Bindings() override;
};

// The main window, set once at start-up.
extern TForm1* Form1;

}  // namespace ui
