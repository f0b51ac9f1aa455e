// The program's own start-up steps: the application title and its forms.
#pragma once

namespace ui {

// The program's own start-up steps: the application title, the main window
// Form1, then the about box Form2, hidden; then the message loop, until the
// program is told to end. The platform takes the exit steps afterwards.
void StartUp();

}  // namespace ui
