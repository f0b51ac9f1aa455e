// The register read in large blocks from a file or standard input.
#include "cli/register_input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "screen/visible_text.h"

namespace cli {
namespace {

// Opens the register as a descriptor and reads it in blocks filled as far as the input allows.
// Open settles the name, the size and who closes the descriptor; AppendTo makes room in a string
// and leaves the reading to ReadInto, which also advances the byte count another thread may watch.
// Failures come back as text built here from the name and an errno value.
std::string Reason(const std::string& name, int error) {
    return "cannot read '" + screen::VisibleText(name) + "': " + std::strerror(error);
}

}  // namespace

RegisterInput::RegisterInput(int fd, bool owned, std::optional<std::uint64_t> size, std::string name)
    : fd_(fd), owned_(owned), size_(size), name_(std::move(name)) {}

// The source is left with no descriptor and no ownership, so its destructor cannot close the one
// handed over. An atomic cannot be moved, hence the load.
RegisterInput::RegisterInput(RegisterInput&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      owned_(std::exchange(other.owned_, false)),
      size_(other.size_),
      name_(std::move(other.name_)),
      bytesRead_(other.bytesRead_.load()) {}

RegisterInput::~RegisterInput() {
    if (owned_ && fd_ >= 0) ::close(fd_);
}

std::optional<RegisterInput> RegisterInput::Open(const std::string& path, std::string& error) {
    const bool standardInput = path.empty() || path == "-";
    const std::string name = standardInput ? "standard input" : path;
    const int fd = standardInput ? STDIN_FILENO : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = Reason(name, errno);
        return std::nullopt;
    }
    struct stat status {};
    std::optional<std::uint64_t> size;
    if (::fstat(fd, &status) == 0) {
        // Opening a directory for reading succeeds and the first read would fail, so it is refused
        // here.
        if (S_ISDIR(status.st_mode)) {
            if (!standardInput) ::close(fd);
            error = Reason(name, EISDIR);
            return std::nullopt;
        }
        if (S_ISREG(status.st_mode)) size = static_cast<std::uint64_t>(status.st_size);
    }
    return RegisterInput(fd, !standardInput, size, name);
}

RegisterInput::Read RegisterInput::ReadInto(char* out, std::size_t bytes, std::size_t& filled,
                                            std::string& error) {
    filled = 0;
    // A pipe may hand over less than was asked, so reading goes on until the block is full or the
    // input ends.
    while (filled < bytes) {
        const ssize_t got = ::read(fd_, out + filled, bytes - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            error = Reason(name_, errno);
            return Read::Failed;
        }
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    bytesRead_.fetch_add(filled, std::memory_order_relaxed);
    // An end met after some bytes still counts as Data; the next call, finding nothing, gives End.
    return filled == 0 ? Read::End : Read::Data;
}

RegisterInput::Read RegisterInput::AppendTo(std::string& text, std::size_t bytes, std::string& error) {
    const std::size_t start = text.size();
    text.resize(start + bytes);
    std::size_t filled = 0;
    const Read read = ReadInto(text.data() + start, bytes, filled, error);
    // Cuts off the room that was not filled; after a failure, bytes that came before it stay in
    // the text.
    text.resize(start + filled);
    return read;
}

}  // namespace cli
