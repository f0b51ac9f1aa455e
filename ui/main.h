// TForm1, the main window: the judge button, the verdict indicator, menus and help.
#pragma once

#include <cstdint>
#include <string>

#include "platform/bevel.h"
#include "platform/button.h"
#include "platform/edit.h"
#include "platform/form.h"
#include "platform/group_box.h"
#include "platform/label.h"
#include "platform/main_menu.h"
#include "platform/timer.h"

namespace ui {

// The last judgement, written by the judge button and read by the verdict
// indicator. Empty or zero at start, never cleared.
extern std::string Mark1;  // the normalised names, code page 932
extern std::string Mark2;
extern std::int32_t ValueN;
extern std::int32_t ValueT;
extern std::int32_t ValueTPlusN;
extern bool IsSimilar;
extern std::int32_t BlinkCount;  // lit phases since the last accepted judgement

// The verdict word is lit this many times before it stays lit.
inline constexpr std::int32_t kLitPhases = 5;

// The main window: two names in, N, T, T+N and the blinking verdict out.
class TForm1 : public platform::TForm {
public:
    TForm1() : platform::TForm("TFORM1") {}

    platform::TGroupBox* GroupBox1 = nullptr;
    platform::TLabel* Label1 = nullptr;
    platform::TLabel* Label2 = nullptr;
    platform::TGroupBox* GroupBox2 = nullptr;
    platform::TLabel* Label3 = nullptr;
    platform::TButton* Button1 = nullptr;
    platform::TLabel* Label6 = nullptr;
    platform::TButton* Button2 = nullptr;
    platform::TEdit* Edit1 = nullptr;
    platform::TEdit* Edit2 = nullptr;
    platform::TButton* Button3 = nullptr;
    platform::TLabel* Label7 = nullptr;
    platform::TMainMenu* MainMenu1 = nullptr;
    platform::TMenuItem* N1 = nullptr;
    platform::TMenuItem* KX1 = nullptr;
    platform::TMenuItem* Help1 = nullptr;
    platform::TBevel* Bevel1 = nullptr;
    platform::TLabel* LabelAns = nullptr;
    platform::TLabel* LabelT = nullptr;
    platform::TLabel* LabelN = nullptr;
    platform::TLabel* LabelVorud = nullptr;
    platform::TBevel* Bevel2 = nullptr;
    platform::TBevel* Bevel3 = nullptr;
    platform::TBevel* Bevel4 = nullptr;
    platform::TMenuItem* Tutorial1 = nullptr;
    platform::TMenuItem* KVorudT1 = nullptr;
    platform::TLabel* LabelAns2 = nullptr;
    platform::TTimer* Timer1 = nullptr;

    void Button1Click(platform::TObject* Sender);
    void Button2Click(platform::TObject* Sender);
    void Button3Click(platform::TObject* Sender);
    void KX1Click(platform::TObject* Sender);
    void KVorudT1Click(platform::TObject* Sender);
    void FormCreate(platform::TObject* Sender);
    void Edit1KeyDown(platform::TObject* Sender, std::uint16_t& Key, platform::TShiftState Shift);
    void Edit2KeyDown(platform::TObject* Sender, std::uint16_t& Key, platform::TShiftState Shift);
    void Tutorial1Click(platform::TObject* Sender);
    void Edit1KeyPress(platform::TObject* Sender, char& Key);
    void Edit2KeyPress(platform::TObject* Sender, char& Key);
    void Button1KeyDown(platform::TObject* Sender, std::uint16_t& Key, platform::TShiftState Shift);
    void FormDestroy(platform::TObject* Sender);
    void Timer1Timer(platform::TObject* Sender);

private:
    platform::FormBindings Bindings() override;
};

// The main window, set once at start-up.
extern TForm1* Form1;

}  // namespace ui
