// Ruzov Izazizad: the desktop window that judges whether two trademark names
// sound alike.

#include "platform/program.h"
#include "ui/application_shell.h"

int main(int argc, char** argv) { return platform::RunProgram(argc, argv, ui::StartUp); }
