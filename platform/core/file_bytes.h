// Reading a file's bytes whole.
#pragma once

#include <string>

namespace platform {

// The whole content of the file named, relative to the working directory.
// The file is held under a shared lock while it is read, so a program that
// holds it locked for writing makes the read fail rather than see half a
// file. Fails with EFOpenError naming the file as given.
std::string ReadFileBytes(const std::string& fileName);

}  // namespace platform
