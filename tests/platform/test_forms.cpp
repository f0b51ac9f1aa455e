// Test windows for the platform tests, logging their handler calls.
#include "tests/platform/test_forms.h"

#include <QWidget>

#include "platform/application.h"

namespace platform_test {

void TTestForm::ExitClick(TObject*) {
    CallLog().push_back("ExitClick");
    Application->RequestQuit();
    CallLog().push_back("ExitClick ran to its end");
}

// Notes whether the window is still there, and hidden, while it is destroyed.
void TSecondForm::FormDestroy(TObject*) {
    CallLog().push_back(std::string("SecondForm.FormDestroy") +
                        (Window() != nullptr && !Window()->isVisible() ? " hidden" : " visible"));
}

}  // namespace platform_test
