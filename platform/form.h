// TForm: a window built from its layout resource.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/events.h"
#include "platform/form_bindings.h"
#include "platform/object.h"

class QWidget;

namespace platform {

class TButton;
class TComponent;
class FormWindow;

// A window of the program, built from its layout resource. It is hidden
// until shown; its close hides it, except that closing the main window ends
// the program. Its creation and destruction handlers run while its window
// exists. The application object creates and destroys every form.
class TForm : public TObject {
public:
    ~TForm() override;

    // Visible, then in front of the program's other windows; a window the
    // user minimised is restored first.
    void Show();
    void Hide();
    void Close();
    void BringToFront();
    bool Visible() const;
    std::string Caption() const;

    // For the platform and for tests that drive the real window.
    QWidget* Window() const;

protected:
    explicit TForm(std::string layoutName);

    // The window class's components and handlers, for its layout.
    virtual FormBindings Bindings() = 0;
    // Runs once the layout has built the components, before the creation
    // handler: where a window class fills in what no layout can know, such
    // as the program's version.
    virtual void Loaded() {}

private:
    friend class TApplication;
    friend class FormWindow;

    // Builds the window from the layout, then runs the creation handler.
    void Build();
    // Hides the window and runs the destruction handler; the window still
    // exists until the object is deleted.
    void BeforeDestruction();
    // Enter that no control took presses the default button.
    bool PressDefaultButton();
    void FocusFirstControl();

    std::string layoutName_;
    std::unique_ptr<FormWindow> window_;
    std::vector<std::unique_ptr<TComponent>> components_;
    std::vector<QWidget*> tabOrder_;
    TButton* defaultButton_ = nullptr;
    TNotifyEvent onCreate_;
    TNotifyEvent onDestroy_;
};

}  // namespace platform
