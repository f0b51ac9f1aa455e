// Changing into the tables' directory for -C, with a message when it cannot.
#pragma once

#include <string>

namespace cli {

// Changes into `directory` (as -C does in make and git). On failure writes
// the reason to standard error and gives false.
bool EnterDirectory(const std::string& directory);

}  // namespace cli
