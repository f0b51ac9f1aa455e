// A register file mapped into memory whole, read where it lies, and safe to read when it shrinks meanwhile.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace screen {

// A regular file's bytes as they stood when it was opened, mapped read-only.
// A file cut shorter while it is mapped would kill the process at the first
// read past its new end (SIGBUS): a handler, set once for the process, maps
// zeros over the rest of the mapping instead and marks it shrunk, so that
// whoever read it can tell that what it read is not the file's and say so.
// Signals at other addresses go to the handler that was set before.
class RegisterMapping {
public:
    // Maps the `size` bytes of `fd`; nothing where mapping cannot serve or
    // would not pay: an empty file, a bound on the address space (where the
    // mapping could take the room that the screen's own memory needs), a
    // system that refuses, or a handler for SIGBUS that cannot be set.
    static std::unique_ptr<RegisterMapping> Map(int fd, std::uint64_t size);

    RegisterMapping(const RegisterMapping&) = delete;
    RegisterMapping& operator=(const RegisterMapping&) = delete;
    ~RegisterMapping();

    std::string_view Bytes() const { return {begin_, size_}; }
    // Whether the file was found shorter than mapped: some bytes read may
    // be zeros put in place of the file's.
    bool Shrank() const;
    // The bytes before `offset` are read and done with: their pages leave
    // the process's memory (the system's cache of the file keeps them).
    void DoneBefore(std::uint64_t offset);

private:
    RegisterMapping(const char* begin, std::size_t size, std::size_t slot) : begin_(begin), size_(size), slot_(slot) {}

    const char* begin_;
    std::size_t size_;
    std::size_t slot_;                 // its place among the mappings the handler knows
    std::uint64_t released_ = 0;  // pages before this are given back
};

}  // namespace screen
