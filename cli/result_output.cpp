// Standard output for the results, with every write checked.
#include "cli/result_output.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "cli/exit_codes.h"

namespace cli {

ResultOutput::Buffer::Buffer(int fd) : fd_(fd) { setp(bytes_.data(), bytes_.data() + bytes_.size()); }

bool ResultOutput::Buffer::Drain() {
    if (error) return false;
    const char* next = pbase();
    while (next < pptr()) {
        const ssize_t written = ::write(fd_, next, static_cast<std::size_t>(pptr() - next));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            error = written < 0 ? errno : EIO;
            return false;
        }
        next += written;
    }
    setp(bytes_.data(), bytes_.data() + bytes_.size());
    return true;
}

ResultOutput::Buffer::int_type ResultOutput::Buffer::overflow(int_type c) {
    if (!Drain()) return traits_type::eof();
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

int ResultOutput::Buffer::sync() { return Drain() ? 0 : -1; }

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
