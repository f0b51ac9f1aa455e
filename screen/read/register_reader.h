// A register read block by block into whole lines, in buffers of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "screen/register_layout.h"
#include "screen/read/register_line.h"
#include "screen/screen_sizes.h"

namespace screen {

class RegisterSource;

// What one fill gives, in register order: perhaps a line too long to keep,
// which ended here and whose bytes are gone, then whole lines, each with
// its break. A CR that ends a block waits for the next, which may start
// with its LF; the register's last line may lack a break.
struct RegisterLines {
    bool overlongLineFirst = false;
    std::string_view whole;
};

// Reads a register into whole lines, as a line buffer does: Fill reads a
// block, Lines gives the whole lines now buffered, Consume hands them on.
// The unfinished line at a block's end is carried to the front of the
// next; a line too long to keep is dropped as it comes and told once, when
// it ends; a UTF-8 register's byte order mark is dropped. The lines stay in
// their buffer while the next two blocks are read (three are in flight),
// so that workers can judge them meanwhile: the caller says with the ticket
// it consumes them with when it is done with them, and is done with
// TicketOfNextBuffer before each Fill. A source that holds its bytes in
// memory gives them all in one fill, uncopied, lines of any length.
class RegisterReader {
public:
    // Only the fuzzers make `blockBytes` small, to reach the cuts between
    // blocks.
    RegisterReader(RegisterSource& source, TextEncoding encoding, std::size_t blockBytes = kRegisterBlockBytes);
    RegisterReader(const RegisterReader&) = delete;
    RegisterReader& operator=(const RegisterReader&) = delete;
    ~RegisterReader();

    // Reads the next block. Gives false once all is given, or when the
    // source cannot be read (Failure); the last fill that gives true may
    // give the register's last line, without its break, alone.
    bool Fill();
    RegisterLines Lines() const { return lines_; }
    // The lines of the last Fill are handed on, to be done with by `ticket`.
    void Consume(std::uint64_t ticket);
    // The ticket the lines in the buffer that the next Fill reads into were
    // consumed with (0 for a buffer not used yet).
    std::uint64_t TicketOfNextBuffer() const;

    // Why the register could not be read to its end, if it could not.
    const std::optional<std::string>& Failure() const { return failure_; }

    // Blocks in flight: one being read, the others' lines being judged.
    static constexpr std::size_t kBuffers = 3;

private:
    struct Buffer;

    void Cut(std::string_view data);
    std::string_view DropByteOrderMark(std::string_view data, bool ended);

    RegisterSource& source_;
    std::size_t blockBytes_;
    std::unique_ptr<Buffer[]> buffers_;
    std::size_t current_ = 0;  // the buffer of the last Fill's lines
    std::size_t next_ = 0;     // the buffer the next Fill reads into
    std::string_view rest_;    // the unfinished line, in the buffer before
    bool dropping_ = false;    // inside a line too long to keep
    bool markPending_;         // a byte order mark may yet come
    bool first_ = true;        // nothing filled yet
    bool ended_ = false;
    RegisterLines lines_;
    std::optional<std::string> failure_;
};

}  // namespace screen
