// TForm2, the about box: icon, product line, version and maker.
#include "ui/version.h"

#include <string>

#include "build_version.h"

namespace ui {

TForm2* Form2 = nullptr;

platform::FormBindings TForm2::Bindings() {
    return platform::FormBindings()
        .Component("Bevel1", Bevel1)
        .Component("OKBtn", OKBtn)
        .Component("Image1", Image1)
        .Component("Label1", Label1)
        .Component("Label2", Label2)
        .Component("Label3", Label3)
        .Component("Bevel2", Bevel2)
        .Component("Label4", Label4)
        .Handler("OKBtnClick", this, &TForm2::OKBtnClick);
}

// The layout leaves the version label empty: the version is the build's,
// not the layout's.
void TForm2::Loaded() { Label2->SetCaption(std::string("Version ") + RUZOV_VERSION); }

// Closing this window only hides it: it is not the main window.
void TForm2::OKBtnClick(platform::TObject*) { Close(); }

}  // namespace ui
