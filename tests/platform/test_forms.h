// Test windows for the platform tests, logging their handler calls.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/bevel.h"
#include "platform/button.h"
#include "platform/edit.h"
#include "platform/core/errors.h"
#include "platform/form.h"
#include "platform/group_box.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/main_menu.h"
#include "platform/timer.h"

namespace platform_test {

using namespace platform;

// Every handler call of the test windows, in order, across all of them.
inline std::vector<std::string>& CallLog() {
    static std::vector<std::string> log;
    return log;
}

// A window with one of each component (layouts/test_form.json).
class TTestForm : public TForm {
public:
    TTestForm() : TForm("TESTFORM") {}

    TBevel* Bevel1 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TButton* Button1 = nullptr;
    TEdit* Edit1 = nullptr;
    TGroupBox* GroupBox1 = nullptr;
    TEdit* Edit2 = nullptr;
    TBevel* Bevel2 = nullptr;
    TImage* Image1 = nullptr;
    TMainMenu* MainMenu1 = nullptr;
    TMenuItem* File1 = nullptr;
    TMenuItem* Exit1 = nullptr;
    TMenuItem* Fail1 = nullptr;
    TTimer* Timer1 = nullptr;

    // What the handlers do besides noting the call; tests set them.
    std::function<void()> onButtonClick;
    std::function<void()> onFormDestroy;
    std::uint16_t cancelKeyDown = 0;  // a virtual key the key-down handler cancels
    char replaceTyped = 0;            // a character the character handler...
    char replacement = 0;             // ...replaces by this one (0 cancels it)

    void FormCreate(TObject*) { CallLog().push_back("TestForm.FormCreate"); }
    void FormDestroy(TObject*) {
        CallLog().push_back("TestForm.FormDestroy");
        if (onFormDestroy) onFormDestroy();
    }
    void ButtonClick(TObject*) {
        CallLog().push_back("ButtonClick");
        if (onButtonClick) onButtonClick();
    }
    void ExitClick(TObject*);
    void FailClick(TObject*) {
        CallLog().push_back("FailClick");
        throw EFOpenError::ForFile("kesvoaiu.dat");
    }
    void TimerTick(TObject*) { CallLog().push_back("TimerTick"); }
    void KeyDown(TObject* sender, std::uint16_t& key, TShiftState shift) {
        CallLog().push_back("KeyDown " + dynamic_cast<TComponent&>(*sender).Name() + " " +
                            std::to_string(key) + (shift.Contains(ssShift) ? " shift" : ""));
        if (key == cancelKeyDown) key = 0;
    }
    void KeyPress(TObject* sender, char& key) {
        CallLog().push_back("KeyPress " + dynamic_cast<TComponent&>(*sender).Name() + " " +
                            std::to_string(static_cast<unsigned char>(key)));
        if (key == replaceTyped) key = replacement;
    }

private:
    FormBindings Bindings() override {
        return FormBindings()
            .Component("Bevel1", Bevel1)
            .Component("Label1", Label1)
            .Component("Label2", Label2)
            .Component("Button1", Button1)
            .Component("Edit1", Edit1)
            .Component("GroupBox1", GroupBox1)
            .Component("Edit2", Edit2)
            .Component("Bevel2", Bevel2)
            .Component("Image1", Image1)
            .Component("MainMenu1", MainMenu1)
            .Component("File1", File1)
            .Component("Exit1", Exit1)
            .Component("Fail1", Fail1)
            .Component("Timer1", Timer1)
            .Handler("FormCreate", this, &TTestForm::FormCreate)
            .Handler("FormDestroy", this, &TTestForm::FormDestroy)
            .Handler("ButtonClick", this, &TTestForm::ButtonClick)
            .Handler("ExitClick", this, &TTestForm::ExitClick)
            .Handler("FailClick", this, &TTestForm::FailClick)
            .Handler("TimerTick", this, &TTestForm::TimerTick)
            .Handler("KeyDown", this, &TTestForm::KeyDown)
            .Handler("KeyPress", this, &TTestForm::KeyPress);
    }
};

// A dialog with a default button that closes it (layouts/second_form.json).
class TSecondForm : public TForm {
public:
    TSecondForm() : TForm("SECONDFORM") {}

    TButton* OkButton = nullptr;
    TEdit* NameEdit = nullptr;

    void OkClick(TObject*) {
        CallLog().push_back("OkClick");
        Close();
    }
    void FormDestroy(TObject*);

private:
    FormBindings Bindings() override {
        return FormBindings()
            .Component("OkButton", OkButton)
            .Component("NameEdit", NameEdit)
            .Handler("OkClick", this, &TSecondForm::OkClick)
            .Handler("FormDestroy", this, &TSecondForm::FormDestroy);
    }
};

// A window with one button, laid out by whichever layout a test names.
class TOneButtonForm : public TForm {
public:
    TOneButtonForm() : TForm(nextLayout) {}

    static inline std::string nextLayout = "ONE_BUTTON";
    TControl* Button1 = nullptr;  // of any kind, so that an image can stand in for it

    void ButtonClick(TObject*) {}
    void KeyPress(TObject*, char&) {}

private:
    FormBindings Bindings() override {
        return FormBindings()
            .Component("Button1", Button1)
            .Handler("ButtonClick", this, &TOneButtonForm::ButtonClick)
            .Handler("KeyPress", this, &TOneButtonForm::KeyPress);
    }
};

}  // namespace platform_test
