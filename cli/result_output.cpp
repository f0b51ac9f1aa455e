// Standard output for the results, with every write checked.
#include "cli/result_output.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "cli/exit_codes.h"

namespace cli {

// Collects output in a fixed block and passes it to the descriptor when the block fills, on a
// flush, or around it for large pieces. Every path ends in WriteAll, which records the first errno
// in `error` and refuses further writes; Finish and FailureReason read that field.
ResultOutput::Buffer::Buffer(int fd) : fd_(fd) { setp(bytes_.data(), bytes_.data() + bytes_.size()); }

bool ResultOutput::Buffer::WriteAll(const char* bytes, std::size_t count) {
    if (error) return false;
    for (const char* end = bytes + count; bytes < end;) {
        const ssize_t written = ::write(fd_, bytes, static_cast<std::size_t>(end - bytes));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            // A write of nothing sets no errno, so EIO stands in; going round again could loop
            // forever.
            error = written < 0 ? errno : EIO;
            return false;
        }
        bytes += written;
    }
    return true;
}

bool ResultOutput::Buffer::Drain() {
    if (!WriteAll(pbase(), static_cast<std::size_t>(pptr() - pbase()))) return false;
    setp(bytes_.data(), bytes_.data() + bytes_.size());
    return true;
}

std::streamsize ResultOutput::Buffer::xsputn(const char* bytes, std::streamsize count) {
    if (count <= epptr() - pptr()) {
        std::memcpy(pptr(), bytes, static_cast<std::size_t>(count));
        pbump(static_cast<int>(count));
        return count;
    }
    // With 60000 of 65536 bytes held, 5000 more are copied above, 10000 go through the base class
    // and overflow, and 70000 are written directly after a drain.
    if (static_cast<std::size_t>(count) < bytes_.size()) return std::streambuf::xsputn(bytes, count);
    return Drain() && WriteAll(bytes, static_cast<std::size_t>(count)) ? count : 0;
}

ResultOutput::Buffer::int_type ResultOutput::Buffer::overflow(int_type c) {
    if (!Drain()) return traits_type::eof();
    // An eof argument asks for a drain alone, and the answer must differ from eof to mean success.
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

int ResultOutput::Buffer::sync() { return Drain() ? 0 : -1; }

// The base is built before buffer_ exists, so it starts with no buffer; rdbuf then attaches it and
// clears the bad state.
ResultOutput::ResultOutput(int fd) : std::ostream(nullptr), buffer_(fd) { rdbuf(&buffer_); }

bool ResultOutput::Finish() {
    flush();
    return good() && !buffer_.error;
}

std::string ResultOutput::FailureReason() const {
    return std::strerror(buffer_.error.value_or(EIO));
}

int ReportWriteFailure(const ResultOutput& out, std::ostream& err) {
    err << "vorud: cannot write the results: " << out.FailureReason() << '\n';
    return kExitIoError;
}

}  // namespace cli
