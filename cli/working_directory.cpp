// Changing into the tables' directory for -C, with a message when it cannot.
#include "cli/working_directory.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>

namespace cli {

bool EnterDirectory(const std::string& directory) {
    if (::chdir(directory.c_str()) == 0) return true;
    std::cerr << "vorud: cannot change to '" << directory << "': " << std::strerror(errno) << '\n';
    return false;
}

}  // namespace cli
