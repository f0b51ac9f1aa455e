// Results written through the command's checked output into memory, for the
// tests that run a command in-process.
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <string>

#include "cli/result_output.h"

namespace testing_support {

// A ResultOutput over an anonymous in-memory file, read back once the
// command has finished with it.
class CapturedOutput {
public:
    CapturedOutput() : fd_(::memfd_create("vorud-results", MFD_CLOEXEC)), out_(fd_) {}
    CapturedOutput(const CapturedOutput&) = delete;
    CapturedOutput& operator=(const CapturedOutput&) = delete;
    ~CapturedOutput() { ::close(fd_); }

    cli::ResultOutput& Stream() { return out_; }

    // Everything the command wrote, after a last flush.
    std::string Text() {
        out_.Finish();
        std::string text;
        char piece[4096];
        for (off_t at = 0;;) {
            const ssize_t got = ::pread(fd_, piece, sizeof piece, at);
            if (got <= 0) break;
            text.append(piece, static_cast<std::size_t>(got));
            at += got;
        }
        return text;
    }

private:
    int fd_;
    cli::ResultOutput out_;
};

}  // namespace testing_support
