// TForm2, the about box: icon, product line, version and maker.
#pragma once

#include "platform/bevel.h"
#include "platform/button.h"
#include "platform/form.h"
#include "platform/image.h"
#include "platform/label.h"

namespace ui {

// The about box: the icon, the product line, the version and the maker's
// notice. Created hidden at start-up and shown from the main window's Help
// menu; modeless, so the main window stays usable while it is open. OK, Enter
// and the close button hide it; it keeps its place between showings.
class TForm2 : public platform::TForm {
public:
    TForm2() : platform::TForm("TFORM2") {}

    platform::TBevel* Bevel1 = nullptr;
    platform::TButton* OKBtn = nullptr;
    platform::TImage* Image1 = nullptr;
    platform::TLabel* Label1 = nullptr;
    platform::TLabel* Label2 = nullptr;
    platform::TLabel* Label3 = nullptr;
    platform::TBevel* Bevel2 = nullptr;
    platform::TLabel* Label4 = nullptr;

    void OKBtnClick(platform::TObject* Sender);

private:
    platform::FormBindings Bindings() override;
    void Loaded() override;
};

// The about box, set once at start-up.
extern TForm2* Form2;

}  // namespace ui
