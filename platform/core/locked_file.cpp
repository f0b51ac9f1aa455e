// Opening a table or other input file by name under a shared lock.
#include "platform/core/locked_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/core/errors.h"

namespace platform {

LockedFile::LockedFile(const std::string& fileName) : name_(fileName) {
    // Non-blocking, so that opening a FIFO does not wait for a writer; only
    // a regular file is read, as a directory cannot be and a pipe or a
    // device could block or never end.
    fd_ = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    struct stat info {};
    const bool usable = fd_ >= 0 && ::fstat(fd_, &info) == 0 && S_ISREG(info.st_mode) &&
                        ::flock(fd_, LOCK_SH | LOCK_NB) == 0;
    if (!usable) {
        if (fd_ >= 0) ::close(fd_);
        throw EFOpenError::ForFile(fileName);
    }
    size_ = static_cast<std::uint64_t>(info.st_size);
}

// Closing also drops the lock.
LockedFile::~LockedFile() { ::close(fd_); }

std::size_t LockedFile::Read(char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t got = ::read(fd_, buffer, size);
        if (got >= 0) return static_cast<std::size_t>(got);
        if (errno != EINTR) throw EFOpenError::ForFile(name_);
    }
}

}  // namespace platform
