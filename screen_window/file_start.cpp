// The first bytes of a file the window reads on its own thread, never from a pipe or a device.
#include "screen_window/file_start.h"

#include "screen_window/failure_words.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace screen_window {
namespace {

// Closes the descriptor when the reading is done, however it ends.
class OpenFile {
public:
    explicit OpenFile(int fd) : fd_(fd) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    int Fd() const { return fd_; }

private:
    int fd_;
};

// Reads into `out` until it holds `most` bytes or the file ends; false with
// errno when a read fails.
bool ReadUpTo(int fd, std::size_t most, std::string& out, bool& ended) {
    out.resize(most);
    std::size_t done = 0;
    ended = false;
    while (done < most) {
        const ssize_t got = ::read(fd, out.data() + done, most - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) {
            ended = true;
            break;
        }
        done += static_cast<std::size_t>(got);
    }
    out.resize(done);
    return true;
}

}  // namespace

std::variant<FileStart, std::string> ReadFileStart(const std::string& path, std::size_t most, const char* notAFile,
                                                   Pipes pipes) {
    // Without O_NONBLOCK the open of a pipe waits for a writer.
    const OpenFile file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.Fd() < 0) return CannotOpenText(path, errno);
    struct stat status{};
    if (::fstat(file.Fd(), &status) != 0) return CannotReadText(path, errno);
    FileStart start;
    if (S_ISFIFO(status.st_mode) && pipes == Pipes::Streamed) {
        start.pipe = true;
        return start;
    }
    if (!S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode)) return std::string(notAFile) + ": " + path;
    bool ended = false;
    if (!ReadUpTo(file.Fd(), most, start.bytes, ended)) return CannotReadText(path, errno);
    if (!ended) {
        std::string beyond;
        if (!ReadUpTo(file.Fd(), 1, beyond, ended)) return CannotReadText(path, errno);
        ended = beyond.empty();
    }
    start.whole = ended;
    return start;
}

void ReleaseWaitingReader(const std::string& path) {
    struct stat status{};
    if (path.empty() || ::stat(path.c_str(), &status) != 0 || !S_ISFIFO(status.st_mode)) return;
    // Succeeds only while a reader has the pipe open or waits to.
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) ::close(fd);
}

}  // namespace screen_window
