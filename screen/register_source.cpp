// Where a register's bytes come from: a file, standard input or memory.
#include "screen/register_source.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "screen/visible_text.h"

namespace screen {
namespace {

constexpr std::size_t kPeekBytes = 4096;

std::string Reason(const std::string& name, int error) {
    return "cannot read '" + VisibleText(name) + "': " + std::strerror(error);
}

// A file, or standard input, which is left open. A regular file opened by
// name that is not empty may be read at offsets; one that looks empty may be
// a kernel's file whose bytes are made as it is read from the start.
class FileSource final : public RegisterSource {
public:
    FileSource(int fd, bool owned, std::optional<std::uint64_t> size, std::string name)
        : fd_(fd), owned_(owned), size_(size), name_(std::move(name)) {}
    ~FileSource() override {
        if (owned_) ::close(fd_);
    }

    std::optional<std::uint64_t> Size() const override { return size_; }
    bool ReadsAtOffsets() const override { return owned_ && size_.value_or(0) > 0; }

protected:
    std::optional<std::size_t> ReadSome(char* out, std::size_t bytes, std::string& error) override {
        return Retried([&] { return ::read(fd_, out, bytes); }, error);
    }
    std::optional<std::size_t> ReadSomeAt(std::uint64_t offset, char* out, std::size_t bytes,
                                          std::string& error) override {
        return Retried([&] { return ::pread(fd_, out, bytes, static_cast<off_t>(offset)); }, error);
    }

private:
    // A read, again when a signal broke it off.
    template <typename ReadOnce>
    std::optional<std::size_t> Retried(ReadOnce read, std::string& error) const {
        for (;;) {
            const ssize_t got = read();
            if (got >= 0) return static_cast<std::size_t>(got);
            if (errno == EINTR) continue;
            error = Reason(name_, errno);
            return std::nullopt;
        }
    }

    int fd_;
    bool owned_;
    std::optional<std::uint64_t> size_;
    std::string name_;
};

class MemorySource final : public RegisterSource {
public:
    explicit MemorySource(std::string_view bytes) : bytes_(bytes) {}

    std::optional<std::uint64_t> Size() const override { return bytes_.size(); }

protected:
    std::optional<std::size_t> ReadSome(char* out, std::size_t bytes, std::string&) override {
        const std::size_t given = std::min(bytes, bytes_.size());
        // Nothing left may mean no bytes at all to copy from.
        if (given > 0) std::memcpy(out, bytes_.data(), given);
        bytes_.remove_prefix(given);
        return given;
    }
    std::optional<std::string_view> TakeHeld() override { return std::exchange(bytes_, {}); }

private:
    std::string_view bytes_;
};

}  // namespace

std::unique_ptr<RegisterSource> RegisterSource::Open(const std::string& path, std::string& error) {
    const bool standardInput = path.empty() || path == "-";
    const std::string name = standardInput ? "standard input" : path;
    const int fd = standardInput ? STDIN_FILENO : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = Reason(name, errno);
        return nullptr;
    }
    struct stat status {};
    std::optional<std::uint64_t> size;
    if (::fstat(fd, &status) == 0) {
        if (S_ISDIR(status.st_mode)) {
            if (!standardInput) ::close(fd);
            error = Reason(name, EISDIR);
            return nullptr;
        }
        if (S_ISREG(status.st_mode)) size = static_cast<std::uint64_t>(status.st_size);
    }
    return std::make_unique<FileSource>(fd, !standardInput, size, name);
}

std::unique_ptr<RegisterSource> RegisterSource::InMemory(std::string_view bytes) {
    return std::make_unique<MemorySource>(bytes);
}

RegisterSource::Read RegisterSource::ReadInto(char* out, std::size_t bytes, std::size_t& filled,
                                              std::string& error) {
    filled = std::min(bytes, peeked_.size() - peekedGiven_);
    if (filled > 0) std::memcpy(out, peeked_.data() + peekedGiven_, filled);
    peekedGiven_ += filled;
    while (filled < bytes) {
        const std::optional<std::size_t> got = ReadSome(out + filled, bytes - filled, error);
        if (!got) return Read::Failed;
        if (*got == 0) break;
        filled += *got;
        bytesRead_.fetch_add(*got, std::memory_order_relaxed);
    }
    return filled == 0 ? Read::End : Read::Data;
}

RegisterSource::Read RegisterSource::ReadAt(std::uint64_t offset, char* out, std::size_t bytes,
                                            std::size_t& filled, std::string& error) {
    filled = 0;
    while (filled < bytes) {
        const std::optional<std::size_t> got = ReadSomeAt(offset + filled, out + filled, bytes - filled, error);
        if (!got) return Read::Failed;
        if (*got == 0) break;
        filled += *got;
    }
    return filled == 0 ? Read::End : Read::Data;
}

std::optional<std::size_t> RegisterSource::ReadSomeAt(std::uint64_t, char*, std::size_t, std::string& error) {
    error = "the register cannot be read at an offset";
    return std::nullopt;
}

void RegisterSource::Reached(std::uint64_t offset) {
    if (offset > bytesRead_.load(std::memory_order_relaxed)) bytesRead_.store(offset, std::memory_order_relaxed);
}

RegisterSource::Read RegisterSource::AppendTo(std::string& text, std::size_t bytes, std::string& error) {
    const std::size_t start = text.size();
    text.resize(start + bytes);
    std::size_t filled = 0;
    const Read read = ReadInto(text.data() + start, bytes, filled, error);
    text.resize(start + filled);
    return read;
}

std::optional<std::string_view> RegisterSource::TakeHeldBytes() {
    if (peekedGiven_ < peeked_.size()) return std::nullopt;
    const std::optional<std::string_view> held = TakeHeld();
    if (held) bytesRead_.fetch_add(held->size(), std::memory_order_relaxed);
    return held;
}

std::optional<std::string_view> RegisterSource::PeekFirstLine(std::size_t most, std::string& error) {
    // What was peeked at before is read ahead still, so it is peeked again.
    std::string ahead = peeked_.substr(peekedGiven_);
    peeked_.clear();
    peekedGiven_ = 0;
    Read read = Read::Data;
    while (read == Read::Data && ahead.find_first_of("\r\n") == std::string::npos && ahead.size() <= most) {
        read = AppendTo(ahead, kPeekBytes, error);
    }
    peeked_ = std::move(ahead);
    if (read == Read::Failed) return std::nullopt;
    return std::string_view(peeked_);
}

}  // namespace screen
