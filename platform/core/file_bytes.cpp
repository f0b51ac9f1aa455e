// Reading a file's bytes whole.
#include "platform/core/file_bytes.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/core/errors.h"

namespace platform {
namespace {

// Closes the descriptor on every way out; closing also drops the lock.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int Get() const { return fd_; }

private:
    int fd_;
};

// Only a regular file: a directory cannot be read, and a pipe or a device
// could block or never end.
bool IsRegularFile(int fd) {
    struct stat info {};
    return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

bool ReadAll(int fd, std::string& bytes) {
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) return true;
        if (got < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

}  // namespace

std::string ReadFileBytes(const std::string& fileName) {
    const FileDescriptor file(::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (file.Get() < 0 || !IsRegularFile(file.Get()) ||
        ::flock(file.Get(), LOCK_SH | LOCK_NB) != 0) {
        throw EFOpenError::ForFile(fileName);
    }
    std::string bytes;
    if (!ReadAll(file.Get(), bytes)) throw EFOpenError::ForFile(fileName);
    return bytes;
}

}  // namespace platform
