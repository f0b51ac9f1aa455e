// An unnamed temporary file that blocks of bytes are written to and read
// back from, gone with the process however it ends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace screen {

// Bytes that were written to a temporary file could not be read back: the
// counts made from them would be wrong, so there are none.
class SpillReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SpillFile {
public:
    // A new file in $TMPDIR, else /tmp; none, with the reason in `failure`,
    // when it cannot be made. Every reason names the directory.
    static std::unique_ptr<SpillFile> Open(std::string& failure);
    ~SpillFile();
    SpillFile(const SpillFile&) = delete;
    SpillFile& operator=(const SpillFile&) = delete;

    // Writes `bytes` after everything written so far and gives where they
    // start; false, with the reason in `failure`, when they did not all go
    // in. What went in before stays readable.
    bool Append(const void* data, std::size_t bytes, std::uint64_t& offset, std::string& failure);
    // Writes `bytes` over as many that Append wrote from `offset`; false,
    // with the reason in `failure`, when they did not all go in, and then
    // those bytes are not to be read back.
    bool Overwrite(std::uint64_t offset, const void* data, std::size_t bytes, std::string& failure);
    // Reads back bytes that Append wrote; safe from several threads at once.
    // Throws SpillReadError when they cannot all be read.
    void ReadAt(std::uint64_t offset, void* data, std::size_t bytes) const;

private:
    SpillFile(int fd, std::string directory) : fd_(fd), directory_(std::move(directory)) {}

    int fd_;
    std::string directory_;  // where it is, for the messages: the file has no name
    std::uint64_t size_ = 0;
};

}  // namespace screen
