// The application object: title, forms, message boxes and the message loop.
#include "platform/application.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QMetaObject>

#include "platform/text/cp932_text.h"
#include "platform/core/errors.h"
#include "platform/fonts.h"
#include "platform/help_window.h"
#include "platform/message_box.h"
#include "platform/qt_conversions.h"
#include "platform/resources.h"
#include "platform/windows_disabled.h"

namespace platform {

TApplication* Application = nullptr;

TApplication::TApplication()
    : helpViewer_(std::make_unique<HelpWindowViewer>(std::vector<std::filesystem::path>{RUZOV_DATA_DIR})) {
    Application = this;
    // Only the quit request ends the program; hiding a window never does.
    QApplication::setQuitOnLastWindowClosed(false);
    InstallWindowFont();
    const QString icon = IconResourcePath("MAINICON");
    if (QFile::exists(icon)) QApplication::setWindowIcon(QIcon(icon));
}

TApplication::~TApplication() {
    DestroyForms();
    Application = nullptr;
}

// On X11 the application name is the class of every window, which the task
// bar shows and groups by. Qt's display name would be appended to each
// window's caption instead, so it is left unset.
void TApplication::SetApplicationTitle(std::string title) {
    title_ = std::move(title);
    QApplication::setApplicationName(ToQString(title_));
}

void TApplication::AdoptForm(std::unique_ptr<TForm> form) {
    if (mainForm_ == nullptr) mainForm_ = form.get();
    forms_.push_back(std::move(form));
}

void TApplication::RunMessageLoop() {
    if (mainForm_ != nullptr) mainForm_->Show();
    if (sessionEnded_) return;
    QApplication::exec();
}

// Posted like a quit message: the loop that takes it ends, the main loop too.
void TApplication::RequestQuit() {
    QMetaObject::invokeMethod(qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

void TApplication::EndSession() {
    sessionEnded_ = true;
    QCoreApplication::exit(0);
}

void TApplication::DestroyForms() {
    while (!forms_.empty()) {
        forms_.back()->BeforeDestruction();
        if (forms_.back().get() == mainForm_) mainForm_ = nullptr;
        forms_.pop_back();
    }
}

int TApplication::AppMessageBox(std::string_view text, std::string_view caption, std::uint16_t flags) {
    const WindowsDisabled disabled;
    return ShowMessageBox(text, caption, flags);
}

void TApplication::ShowErrorMessage(const Exception& failure) {
    AppMessageBox(Cp932ToUtf8(failure.Message()) + ".", title_, MB_ICONERROR);
}

bool TApplication::RequestHelp(std::uint16_t command, std::uint32_t data) {
    if (helpFileName_.empty()) return false;
    return helpViewer_->WinHelp(mainForm_, helpFileName_, command, data);
}

}  // namespace platform
