// Reading a whole file by name.
#include "platform/core/file_bytes.h"

#include "platform/core/locked_file.h"

namespace platform {

std::string ReadFileBytes(const std::string& fileName) {
    LockedFile file(fileName);
    std::string bytes;
    char buffer[65536];
    while (const std::size_t got = file.Read(buffer, sizeof buffer)) bytes.append(buffer, got);
    return bytes;
}

}  // namespace platform
