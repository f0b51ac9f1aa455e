// Changing into the tables' directory for -C, with a message when it cannot.
#include "cli/working_directory.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>

#include "screen/visible_text.h"

namespace cli {

bool EnterDirectory(const std::string& directory) {
    if (::chdir(directory.c_str()) == 0) return true;
    const int error = errno;
    std::cerr << "vorud: cannot change to '" << screen::VisibleText(directory) << "': " << std::strerror(error) << '\n';
    return false;
}

}  // namespace cli
