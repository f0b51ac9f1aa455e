// The application object: title, forms, message boxes and the message loop.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/form.h"
#include "platform/help_viewer.h"

namespace platform {

class Exception;

// The program's one application object: its title, its forms, the message
// loop, the error display, the application-modal message box and the help
// requests. It exists while RunProgram runs.
class TApplication {
public:
    TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;
    ~TApplication();

    // The caption of every error box and the program's name on the task bar
    // (its window class), while each window keeps its own caption.
    const std::string& ApplicationTitle() const { return title_; }
    void SetApplicationTitle(std::string title);

    // Stores the new form in `reference`, then builds it from its layout and
    // runs its creation handler. The first form created is the main window.
    // A form that fails to build is freed, `reference` is reset to none, and
    // the failure goes on to the caller.
    template <typename Form>
    void CreateForm(Form*& reference) {
        auto form = std::make_unique<Form>();
        reference = form.get();
        try {
            form->Build();
        } catch (...) {
            reference = nullptr;
            throw;
        }
        AdoptForm(std::move(form));
    }
    TForm* MainForm() const { return mainForm_; }

    // Shows the main window, then handles messages until the quit request.
    void RunMessageLoop();
    // The calling handler runs to its end; then the loop stops.
    void RequestQuit();
    // Ends the loop at once, as when the desktop session ends or the process
    // is asked to stop; the exit steps follow.
    void EndSession();
    // Destroys the forms, newest first; each is hidden and runs its
    // destruction handler while its window still exists.
    void DestroyForms();

    // A message box owned by the application, modal for all its windows.
    // Text and caption are UTF-8.
    int AppMessageBox(std::string_view text, std::string_view caption, std::uint16_t flags);
    // The failure's message with a full stop, under the application title,
    // with the error icon.
    void ShowErrorMessage(const Exception& failure);

    const std::string& HelpFileName() const { return helpFileName_; }
    void SetHelpFileName(std::string fileName) { helpFileName_ = std::move(fileName); }
    // Nothing, and false, while HelpFileName is empty; otherwise the help
    // viewer is asked, with the main window as owner.
    bool RequestHelp(std::uint16_t command, std::uint32_t data);
    // The help viewer that RequestHelp reaches; the desktop's by default.
    void SetHelpViewer(std::unique_ptr<HelpViewer> viewer) { helpViewer_ = std::move(viewer); }

private:
    void AdoptForm(std::unique_ptr<TForm> form);

    std::string title_;
    std::string helpFileName_;
    std::vector<std::unique_ptr<TForm>> forms_;
    TForm* mainForm_ = nullptr;
    std::unique_ptr<HelpViewer> helpViewer_;
    bool sessionEnded_ = false;
};

// The application object while it exists, else none.
extern TApplication* Application;

}  // namespace platform
