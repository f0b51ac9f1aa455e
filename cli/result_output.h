#pragma once

// Standard output for the results, with every write checked.

#include <array>
#include <optional>
#include <ostream>
#include <streambuf>
#include <string>

namespace cli {

// A stream that writes to a file descriptor through its own buffer and
// remembers why the first write failed (a full disk, a closed descriptor, a
// pipe whose reader has gone while SIGPIPE is ignored). Once one write has
// failed the stream is bad and writes nothing more.
class ResultOutput : public std::ostream {
public:
    explicit ResultOutput(int fd);
    ResultOutput(const ResultOutput&) = delete;
    ResultOutput& operator=(const ResultOutput&) = delete;

    // Flushes what is buffered; true when everything written so far has
    // reached the descriptor.
    bool Finish();
    // Why a write failed, as the system says it ("No space left on device").
    std::string FailureReason() const;

private:
    class Buffer : public std::streambuf {
    public:
        explicit Buffer(int fd);
        std::optional<int> error;  // errno of the first failed write

    protected:
        int_type overflow(int_type c) override;
        // A write larger than the buffer goes straight to the descriptor
        // once what is buffered has: a report's lines come in large pieces.
        std::streamsize xsputn(const char* bytes, std::streamsize count) override;
        int sync() override;

    private:
        bool Drain();
        bool WriteAll(const char* bytes, std::size_t count);

        int fd_;
        std::array<char, 64 * 1024> bytes_{};
    };

    Buffer buffer_;
};

// What a command says, and the exit code it gives, when its results could
// not be written.
int ReportWriteFailure(const ResultOutput& out, std::ostream& err);

}  // namespace cli
