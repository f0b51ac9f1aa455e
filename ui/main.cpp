#include "ui/main.h"

#include "platform/application.h"
#include "platform/help_viewer.h"
#include "ui/version.h"

namespace ui {

TForm1* Form1 = nullptr;

namespace {

constexpr const char* kHelpFileName = "Rovazoreve.HLP";

}  // namespace

platform::FormBindings TForm1::Bindings() {
    return platform::FormBindings()
        .Component("MainMenu1", MainMenu1)
        .Component("N1", N1)
        .Component("KX1", KX1)
        .Component("Help1", Help1)
        .Component("Tutorial1", Tutorial1)
        .Component("KVorudT1", KVorudT1)
        .Handler("KX1Click", this, &TForm1::KX1Click)
        .Handler("KVorudT1Click", this, &TForm1::KVorudT1Click)
        .Handler("Tutorial1Click", this, &TForm1::Tutorial1Click)
        .Handler("FormDestroy", this, &TForm1::FormDestroy);
}

void TForm1::KX1Click(platform::TObject*) { platform::Application->RequestQuit(); }

void TForm1::KVorudT1Click(platform::TObject*) { Form2->Show(); }

void TForm1::Tutorial1Click(platform::TObject*) {
    platform::Application->SetHelpFileName(kHelpFileName);
    platform::Application->RequestHelp(platform::HELP_CONTENTS, 0);
}

void TForm1::FormDestroy(platform::TObject*) { platform::Application->RequestHelp(platform::HELP_QUIT, 0); }

}  // namespace ui
