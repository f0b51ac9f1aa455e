// TForm: a window built from its layout resource.
#include "platform/form.h"

#include <QLayout>
#include <utility>

#include "platform/button.h"
#include "platform/dispatch_guard.h"
#include "platform/form_window.h"
#include "platform/layout_reader.h"
#include "platform/qt_conversions.h"
#include "platform/window_front.h"

namespace platform {

TForm::TForm(std::string layoutName) : layoutName_(std::move(layoutName)) {}

// The window goes first, so that no widget calls back into a component that
// is already gone.
TForm::~TForm() {
    window_.reset();
    components_.clear();
}

void TForm::Build() {
    window_ = std::make_unique<FormWindow>(*this);
    FormBindings bindings = Bindings();
    ReadLayout(layoutName_, bindings,
               FormParts{*window_, components_, tabOrder_, defaultButton_, onCreate_, onDestroy_});
    for (std::size_t next = 1; next < tabOrder_.size(); ++next) {
        QWidget::setTabOrder(tabOrder_[next - 1], tabOrder_[next]);
    }
    // Fixes the window's size to its menu bar and client area now, not
    // only once it is first shown.
    window_->layout()->activate();
    Loaded();
    if (onCreate_) RunGuarded([this] { onCreate_(this); });
}

void TForm::BeforeDestruction() {
    window_->hide();
    if (onDestroy_) RunGuarded([this] { onDestroy_(this); });
}

void TForm::Show() {
    window_->show();
    BringToFront();
}

void TForm::Hide() { window_->hide(); }

void TForm::Close() { window_->close(); }

void TForm::BringToFront() { BringWindowToFront(*window_); }

bool TForm::Visible() const { return window_->isVisible(); }

std::string TForm::Caption() const { return ToUtf8(window_->windowTitle()); }

QWidget* TForm::Window() const { return window_.get(); }

bool TForm::PressDefaultButton() {
    if (defaultButton_ == nullptr || !defaultButton_->Widget()->isEnabled()) return false;
    defaultButton_->Click();
    return true;
}

void TForm::FocusFirstControl() {
    if (window_->focusWidget() != nullptr) return;
    for (QWidget* control : tabOrder_) {
        if ((control->focusPolicy() & Qt::TabFocus) && control->isEnabled()) {
            control->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

}  // namespace platform
