// The program's own start-up steps: the application title and its forms.
#include "ui/application_shell.h"

#include "platform/application.h"
#include "ui/main.h"
#include "ui/version.h"

namespace ui {

void StartUp() {
    platform::Application->SetApplicationTitle("Ruruz Ezuzoredu");
    platform::Application->CreateForm(Form1);
    platform::Application->CreateForm(Form2);
    platform::Application->RunMessageLoop();
}

}  // namespace ui
