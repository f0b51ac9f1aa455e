// ScratchDirectory: a fresh working directory for a test.
#include "tests/support/scratch_directory.h"

#include <stdlib.h>

#include <fstream>
#include <stdexcept>

namespace testing_support {

// Creates a uniquely named directory, makes it the current one and undoes both at destruction. The
// current directory belongs to the whole process, so objects that overlap must end in reverse
// order of their creation.
ScratchDirectory::ScratchDirectory() : previous_(std::filesystem::current_path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "ruzov-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
    std::filesystem::current_path(path_);
}

ScratchDirectory::~ScratchDirectory() {
    // The overloads with an error code keep the destructor from throwing. Leaving the directory
    // comes before removing it.
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(path_, ignored);
}

void ScratchDirectory::WriteFile(const std::string& name, std::string_view bytes) const {
    std::ofstream file(path_ / name, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Covers a failed open as well, since the write then leaves the stream in a failed state.
    if (!file) throw std::runtime_error("cannot write " + name);
}

}  // namespace testing_support
