// A register file shared out in pieces, each read at its offset into the lines that start in it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "screen/register_layout.h"
#include "screen/register_source.h"

namespace screen {

// Bytes of the register from an offset on, read into memory of their own
// that stays where it is until the buffer reads another piece.
class PieceBuffer {
public:
    // Forgets what was read and starts again at `offset`, with room for at
    // least `room` bytes, and not much more.
    void Restart(std::uint64_t offset, std::size_t room);
    // Reads on up to offset `end`, or the register's end before it.
    RegisterSource::Read ReadUpTo(RegisterSource& source, std::uint64_t end, std::string& error);

    std::uint64_t Start() const { return start_; }
    // Where what is read ends.
    std::uint64_t End() const { return start_ + size_; }
    // Whether the register ends at End.
    bool AtEnd() const { return atEnd_; }
    // The bytes read from `from` on, up to `to` or End.
    std::string_view View(std::uint64_t from, std::uint64_t to) const;

private:
    std::unique_ptr<char[]> bytes_;
    std::size_t capacity_ = 0;
    std::size_t size_ = 0;
    std::uint64_t start_ = 0;
    bool atEnd_ = false;
};

// What one piece gives: the lines that start in it, in register order, each
// with its break but the register's last, which may lack one; a last line
// longer than 1 MiB only up to one byte past that, so that it is judged too
// long without being read to its end.
struct PieceLines {
    std::string_view whole;
    std::uint64_t end = 0;  // where the register read so far ends: the next piece's start, or the register's end
    bool last = false;      // the register ends in this piece
};

// A regular file's register cut, without reading it, into pieces of a size,
// numbered from 0; each piece is read at its offset by whoever judges it.
// A line belongs to the piece its first byte lies in: a piece finds its
// first line after the first line break at or after the byte before it, CR
// LF across its start being one break, and reads on past its end to the
// end of its last line. A UTF-8 byte order mark is dropped; the first piece
// is that much longer, so that the others begin after it.
class RegisterPieces {
public:
    RegisterPieces(RegisterSource& source, TextEncoding encoding, std::size_t pieceBytes);

    // Reads piece `number` into `buffer` and gives its lines, which stay in
    // the buffer. Gives Failed, with `error`, when the source cannot be read.
    RegisterSource::Read Read(std::uint64_t number, PieceBuffer& buffer, PieceLines& lines, std::string& error) const;

private:
    // The room a piece takes in a buffer, but for a line that runs on long
    // past its end.
    std::size_t BufferBytes() const;

    RegisterSource& source_;
    bool markDropped_;
    std::size_t pieceBytes_;
};

}  // namespace screen
