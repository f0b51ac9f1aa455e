// A regular file opened by name for reading under a shared lock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

// A regular file opened by name (relative to the working directory) for
// reading, held under a shared lock until it is closed, so that a program
// holding it locked for writing makes the opening fail rather than let a
// reader see half a file. Every failure is EFOpenError naming the file as
// given.
class LockedFile {
public:
    explicit LockedFile(const std::string& fileName);
    LockedFile(const LockedFile&) = delete;
    LockedFile& operator=(const LockedFile&) = delete;
    ~LockedFile();

    // Up to size bytes into the buffer; 0 at the end of the file.
    std::size_t Read(char* buffer, std::size_t size);
    // The size the file had when it was opened: a hint for the first read,
    // not a bound, as the file may change while it is read.
    std::uint64_t SizeWhenOpened() const noexcept { return size_; }

private:
    std::string name_;
    int fd_ = -1;
    std::uint64_t size_ = 0;
};

}  // namespace platform
