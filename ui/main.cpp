// TForm1, the main window: the judge button, the verdict indicator, menus and help.
#include "ui/main.h"

#include "engine/mark_check.h"
#include "engine/mark_normalisation.h"
#include "engine/t_coefficient.h"
#include "engine/verdict.h"
#include "platform/application.h"
#include "platform/colors.h"
#include "platform/text/cp932_text.h"
#include "platform/help_viewer.h"
#include "platform/core/integer_text.h"
#include "platform/message_box.h"
#include "ui/version.h"

namespace ui {

std::string Mark1;
std::string Mark2;
std::int32_t ValueN = 0;
std::int32_t ValueT = 0;
std::int32_t ValueTPlusN = 0;
bool IsSimilar = false;
std::int32_t BlinkCount = 0;

TForm1* Form1 = nullptr;

namespace {

using platform::Application;
using platform::TObject;
using platform::TShiftState;

constexpr const char* kHelpFileName = "Rovazoreve.HLP";
constexpr const char* kInputErrorCaption = "入力エラー";
constexpr char kEnter = '\r';

// A verdict word that is not lit: white on the button face, plain.
void PutOut(platform::TLabel& word) {
    word.Font().SetColor(platform::clWhite);
    word.Font().SetStyle({});
}

}  // namespace

platform::FormBindings TForm1::Bindings() {
    return platform::FormBindings()
        .Component("GroupBox1", GroupBox1)
        .Component("Label1", Label1)
        .Component("Label2", Label2)
        .Component("GroupBox2", GroupBox2)
        .Component("Label3", Label3)
        .Component("Button1", Button1)
        .Component("Label6", Label6)
        .Component("Button2", Button2)
        .Component("Edit1", Edit1)
        .Component("Edit2", Edit2)
        .Component("Button3", Button3)
        .Component("Label7", Label7)
        .Component("MainMenu1", MainMenu1)
        .Component("N1", N1)
        .Component("KX1", KX1)
        .Component("Help1", Help1)
        .Component("Bevel1", Bevel1)
        .Component("LabelAns", LabelAns)
        .Component("LabelT", LabelT)
        .Component("LabelN", LabelN)
        .Component("LabelVorud", LabelVorud)
        .Component("Bevel2", Bevel2)
        .Component("Bevel3", Bevel3)
        .Component("Bevel4", Bevel4)
        .Component("Tutorial1", Tutorial1)
        .Component("KVorudT1", KVorudT1)
        .Component("LabelAns2", LabelAns2)
        .Component("Timer1", Timer1)
        .Handler("Button1Click", this, &TForm1::Button1Click)
        .Handler("Button2Click", this, &TForm1::Button2Click)
        .Handler("Button3Click", this, &TForm1::Button3Click)
        .Handler("KX1Click", this, &TForm1::KX1Click)
        .Handler("KVorudT1Click", this, &TForm1::KVorudT1Click)
        .Handler("FormCreate", this, &TForm1::FormCreate)
        .Handler("Edit1KeyDown", this, &TForm1::Edit1KeyDown)
        .Handler("Edit2KeyDown", this, &TForm1::Edit2KeyDown)
        .Handler("Tutorial1Click", this, &TForm1::Tutorial1Click)
        .Handler("Edit1KeyPress", this, &TForm1::Edit1KeyPress)
        .Handler("Edit2KeyPress", this, &TForm1::Edit2KeyPress)
        .Handler("Button1KeyDown", this, &TForm1::Button1KeyDown)
        .Handler("FormDestroy", this, &TForm1::FormDestroy)
        .Handler("Timer1Timer", this, &TForm1::Timer1Timer);
}

// One judgement. A table that cannot be read fails out of ComputeT to the
// error display; T and T+N are emptied before it, so that the window never
// shows the new N beside figures of the previous pair.
void TForm1::Button1Click(TObject*) {
    const platform::Cp932Conversion text1 = platform::CheckedUtf8ToCp932(Edit1->Text());
    const platform::Cp932Conversion text2 = platform::CheckedUtf8ToCp932(Edit2->Text());
    Mark1 = engine::NormaliseMark(text1.bytes);
    Mark2 = engine::NormaliseMark(text2.bytes);
    PutOut(*LabelAns);
    PutOut(*LabelAns2);
    // A pasted character the code page has not is refused, not judged as
    // its stand-in.
    const engine::MarkText text =
        text1.Whole() && text2.Whole() ? engine::MarkText::Whole : engine::MarkText::WithStandIns;
    const engine::MarkCheck check = engine::CheckMarks(Mark1, Mark2, text);
    if (!check.Accepted()) {
        Application->AppMessageBox(platform::Cp932ToUtf8(engine::RejectionText(*check.rejection)),
                                   kInputErrorCaption, platform::MB_OK);
        Edit1->SetFocus();
        return;
    }
    ValueN = check.valueN;
    LabelN->SetCaption(platform::IntToStr(ValueN));
    LabelT->SetCaption("");
    LabelVorud->SetCaption("");
    engine::ComputeT(Mark1, Mark2, ValueT);
    LabelT->SetCaption(platform::IntToStr(ValueT));
    ValueTPlusN = ValueT + ValueN;
    LabelVorud->SetCaption(platform::IntToStr(ValueTPlusN));
    BlinkCount = 0;
    IsSimilar = engine::VerdictIsSimilar(ValueTPlusN);
    Timer1->SetEnabled(true);
}

void TForm1::Button2Click(TObject*) { Application->RequestQuit(); }

// Reset: the indicator stops first, so no tick lights a word again.
void TForm1::Button3Click(TObject*) {
    Timer1->SetEnabled(false);
    LabelT->SetCaption("");
    LabelN->SetCaption("");
    LabelVorud->SetCaption("");
    PutOut(*LabelAns);
    PutOut(*LabelAns2);
    Edit1->SetText("");
    Edit2->SetText("");
    Edit1->SetFocus();
}

void TForm1::KX1Click(TObject*) { Application->RequestQuit(); }

void TForm1::KVorudT1Click(TObject*) { Form2->Show(); }

// The layout's grey is never seen.
void TForm1::FormCreate(TObject*) {
    LabelAns->Font().SetColor(platform::clWhite);
    LabelAns2->Font().SetColor(platform::clWhite);
    Timer1->SetEnabled(false);
}

void TForm1::Edit1KeyDown(TObject*, std::uint16_t& Key, TShiftState) {
    if (Key == platform::VK_DOWN) Edit2->SetFocus();
}

void TForm1::Edit2KeyDown(TObject*, std::uint16_t& Key, TShiftState) {
    if (Key == platform::VK_DOWN) {
        Button1->SetFocus();
    } else if (Key == platform::VK_UP) {
        Edit1->SetFocus();
    }
}

void TForm1::Tutorial1Click(TObject*) {
    Application->SetHelpFileName(kHelpFileName);
    Application->RequestHelp(platform::HELP_CONTENTS, 0);
}

// Enter moves on to the next field instead of going into the text.
void TForm1::Edit1KeyPress(TObject*, char& Key) {
    if (Key != kEnter) return;
    Key = 0;
    Edit2->SetFocus();
}

void TForm1::Edit2KeyPress(TObject*, char& Key) {
    if (Key != kEnter) return;
    Key = 0;
    Button1->SetFocus();
}

void TForm1::Button1KeyDown(TObject*, std::uint16_t& Key, TShiftState) {
    if (Key == platform::VK_UP) Edit2->SetFocus();
}

void TForm1::FormDestroy(TObject*) { Application->RequestHelp(platform::HELP_QUIT, 0); }

// The verdict indicator: the word of the verdict alternates between lit and
// dark on every tick; after its fifth lit phase the timer stops and the word
// stays lit. A word counts as lit exactly when it shows its lit colour.
void TForm1::Timer1Timer(TObject*) {
    platform::TLabel& word = IsSimilar ? *LabelAns : *LabelAns2;
    const platform::TColor litColor = IsSimilar ? platform::clRed : platform::clBlue;
    if (word.Font().Color() == litColor) {
        PutOut(word);
        return;
    }
    word.Font().SetColor(litColor);
    word.Font().SetStyle({platform::fsBold});
    ++BlinkCount;
    if (BlinkCount >= kLitPhases) Timer1->SetEnabled(false);
}

}  // namespace ui
