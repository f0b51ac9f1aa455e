// An unnamed temporary file for blocks of bytes.
#include "screen/tally/spill_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace screen {
namespace {

std::string TemporaryDirectory() {
    const char* directory = std::getenv("TMPDIR");
    return directory && *directory ? directory : "/tmp";
}

// A file with no name from the start where the file system allows it, else
// one whose name goes at once: nothing is left behind by a killed process.
int OpenUnnamed(const std::string& directory) {
    const int fd = open(directory.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR)) return fd;
    std::string path = directory + "/vorud-XXXXXX";
    const int named = mkostemp(path.data(), O_CLOEXEC);
    if (named >= 0) unlink(path.c_str());
    return named;
}

// Moves `bytes` by calls of `move(done)`, which moves some of those not yet
// done: empty when all went, else why the rest did not.
template <typename Move>
std::string WholeOrWhy(std::size_t bytes, Move move) {
    for (std::size_t done = 0; done < bytes;) {
        const ssize_t n = move(done);
        if (n > 0) done += static_cast<std::size_t>(n);
        else if (n == 0) return "the file ends before them";
        else if (errno != EINTR) return std::strerror(errno);
    }
    return {};
}

}  // namespace

std::unique_ptr<SpillFile> SpillFile::Open(std::string& failure) {
    const std::string directory = TemporaryDirectory();
    const int fd = OpenUnnamed(directory);
    if (fd < 0) {
        failure = "cannot make a temporary file in " + directory + ": " + std::strerror(errno);
        return nullptr;
    }
    return std::unique_ptr<SpillFile>(new SpillFile(fd, directory));
}

SpillFile::~SpillFile() { close(fd_); }

bool SpillFile::Overwrite(std::uint64_t offset, const void* data, std::size_t bytes, std::string& failure) {
    const std::string missing = WholeOrWhy(bytes, [&](std::size_t done) {
        return pwrite(fd_, static_cast<const char*>(data) + done, bytes - done, static_cast<off_t>(offset + done));
    });
    if (!missing.empty()) failure = "cannot write a temporary file in " + directory_ + ": " + missing;
    return missing.empty();
}

bool SpillFile::Append(const void* data, std::size_t bytes, std::uint64_t& offset, std::string& failure) {
    if (!Overwrite(size_, data, bytes, failure)) return false;
    offset = size_;
    size_ += bytes;
    return true;
}

void SpillFile::ReadAt(std::uint64_t offset, void* data, std::size_t bytes) const {
    const std::string missing = WholeOrWhy(bytes, [&](std::size_t done) {
        return pread(fd_, static_cast<char*>(data) + done, bytes - done, static_cast<off_t>(offset + done));
    });
    if (!missing.empty()) throw SpillReadError("cannot read back a temporary file in " + directory_ + ": " + missing);
}

}  // namespace screen
