// An unnamed temporary file for blocks of bytes.
#include "screen/spill_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace screen {
namespace {

std::string TemporaryDirectory() {
    const char* directory = std::getenv("TMPDIR");
    // An unset TMPDIR and an empty one both give /tmp.
    return directory && *directory ? directory : "/tmp";
}

// A file with no name from the start where the file system allows it, else
// one whose name goes at once: nothing is left behind by a killed process.
int OpenUnnamed(const std::string& directory) {
    const int fd = open(directory.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    // Only these two errors mean that O_TMPFILE itself is not supported here; any other, such as a
    // full descriptor table or a missing directory, is given back as it is, with errno still set
    // for Open's message.
    if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR)) return fd;
    std::string path = directory + "/vorud-XXXXXX";
    const int named = mkostemp(path.data(), O_CLOEXEC);
    if (named >= 0) unlink(path.c_str());
    return named;
}

}  // namespace

std::unique_ptr<SpillFile> SpillFile::Open(std::string& failure) {
    const std::string directory = TemporaryDirectory();
    const int fd = OpenUnnamed(directory);
    if (fd < 0) {
        failure = "cannot make a temporary file in " + directory + ": " + std::strerror(errno);
        return nullptr;
    }
    // The SpillFile owns the descriptor from here; closing it in the destructor also frees the
    // file's space, as no name refers to it.
    return std::unique_ptr<SpillFile>(new SpillFile(fd));
}

SpillFile::~SpillFile() { close(fd_); }

bool SpillFile::Append(const void* data, std::size_t bytes, std::uint64_t& offset, std::string& failure) {
    const char* from = static_cast<const char*>(data);
    std::size_t written = 0;
    while (written < bytes) {
        // One pwrite may take fewer bytes than asked, so each turn goes on from `written`, at a
        // position worked out from size_ and not from the descriptor's own.
        const ssize_t n = pwrite(fd_, from + written, bytes - written, static_cast<off_t>(size_ + written));
        if (n > 0) {
            written += static_cast<std::size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            failure = std::string("cannot write a temporary file: ") + (n < 0 ? std::strerror(errno) : "nothing written");
            return false;
        }
    }
    offset = size_;
    // Raised only once the whole block is written: after a failure size_ and `offset` stand as
    // they were, and a later Append would write over the partial block. Two blocks of 800 bytes
    // get offsets 0 and 800.
    size_ += bytes;
    return true;
}

void SpillFile::ReadAt(std::uint64_t offset, void* data, std::size_t bytes) const {
    char* to = static_cast<char*>(data);
    std::size_t read = 0;
    while (read < bytes) {
        // pread leaves the descriptor's position alone, so reads do not disturb one another. Zero
        // bytes mean the file ends before the block does, which is thrown as an error, not
        // returned as a short read.
        const ssize_t n = pread(fd_, to + read, bytes - read, static_cast<off_t>(offset + read));
        if (n > 0) {
            read += static_cast<std::size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            throw SpillReadError(std::string("cannot read back a temporary file: ") +
                                 (n < 0 ? std::strerror(errno) : "it was cut short"));
        }
    }
}

}  // namespace screen
