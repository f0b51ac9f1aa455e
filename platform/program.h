// Running the program: the platform up, the application's steps, the exit code.
#pragma once

#include <functional>

namespace platform {

// Runs the program: the platform comes up with its application object, then
// `startUp` takes the program's own start-up steps and ends by running the
// message loop; afterwards the exit steps destroy the forms. Gives the exit
// code: 0 on every normal end, also when the session ends or the process is
// asked to stop; 1 after a failure during start-up, which is reported with
// its kind, the program file and its message under "ｱﾌﾟﾘｹｰｼｮﾝ ｴﾗｰ" (in a box
// where there is a display, else on standard error).
int RunProgram(int argc, char** argv, const std::function<void()>& startUp);

// The same within the Qt application that the caller has made.
int RunApplication(const std::function<void()>& startUp);

}  // namespace platform
