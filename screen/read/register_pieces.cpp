// A register file shared out in pieces, each read at its offset into the lines that start in it.
#include "screen/read/register_pieces.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "screen/read/register_line.h"
#include "screen/read/register_record.h"

namespace screen {
namespace {

// Read past a piece's end at first: nearly every last line ends within.
constexpr std::uint64_t kTailBytes = 1024;
// The first piece holds the room of a byte order mark before its own.
constexpr std::uint64_t kMarkRoom = kByteOrderMark.size();
// A line's bytes that may hold its break: the longest kept, its break, and
// one more to tell CR LF from a lone CR.
constexpr std::uint64_t kLineWindow = kLongestRegisterLine + 2;

bool IsBreak(char c) { return c == '\n' || c == '\r'; }

// Where the line from `from` ends, read on as far as it takes: after its
// break, at the register's end, or one byte past the longest kept when it
// holds no break that far. Nothing when the source cannot be read.
std::optional<std::uint64_t> LineEnd(RegisterSource& source, PieceBuffer& buffer, std::uint64_t from,
                                     std::string& error) {
    const std::uint64_t window = from + kLineWindow;
    for (;;) {
        const std::string_view text = buffer.View(from, window);
        const std::string_view line = text.substr(0, FirstLineLength(text));
        const bool broken = !line.empty() && IsBreak(line.back()) &&
                            WithoutLineEnd(line).size() <= kLongestRegisterLine;
        // A CR that ends what is read may yet be joined by an LF.
        if (broken && (line.size() < text.size() || line.back() == '\n' || buffer.AtEnd())) {
            return from + line.size();
        }
        if (!broken && text.size() > kLongestRegisterLine) return from + kLongestRegisterLine + 1;
        if (!broken && buffer.AtEnd()) return buffer.End();
        // Twice as far each time, so that a long line costs few reads.
        const std::uint64_t further = buffer.End() + std::max(buffer.End() - buffer.Start(), kTailBytes);
        if (buffer.ReadUpTo(source, std::min(window, further), error) == RegisterSource::Read::Failed) {
            return std::nullopt;
        }
    }
}

}  // namespace

void PieceBuffer::Restart(std::uint64_t offset, std::size_t room) {
    // What a long line made large is given back.
    if (capacity_ < room || capacity_ > 2 * room) {
        // Written here first, not by the read: the kernel filling pages
        // never touched takes the whole process's memory lock for each,
        // behind every other worker's heap growing, where a write of our
        // own faults them in on their own.
        bytes_.reset(new char[room]());
        capacity_ = room;
    }
    start_ = offset;
    size_ = 0;
    atEnd_ = false;
}

RegisterSource::Read PieceBuffer::ReadUpTo(RegisterSource& source, std::uint64_t end, std::string& error) {
    if (atEnd_ || end <= End()) return RegisterSource::Read::Data;
    const auto wanted = static_cast<std::size_t>(end - start_);
    if (wanted > capacity_) {
        std::unique_ptr<char[]> larger(new char[wanted]);
        // Nothing read yet may mean no bytes at all to copy from.
        if (size_ > 0) std::memcpy(larger.get(), bytes_.get(), size_);
        bytes_ = std::move(larger);
        capacity_ = wanted;
    }
    std::size_t filled = 0;
    if (source.ReadAt(End(), bytes_.get() + size_, wanted - size_, filled, error) == RegisterSource::Read::Failed) {
        return RegisterSource::Read::Failed;
    }
    size_ += filled;
    atEnd_ = size_ < wanted;
    return RegisterSource::Read::Data;
}

std::string_view PieceBuffer::View(std::uint64_t from, std::uint64_t to) const {
    to = std::min(to, End());
    if (from < start_ || from >= to) return {};
    return {bytes_.get() + (from - start_), static_cast<std::size_t>(to - from)};
}

RegisterPieces::RegisterPieces(RegisterSource& source, TextEncoding encoding, std::size_t pieceBytes)
    : source_(source), markDropped_(encoding == TextEncoding::Utf8), pieceBytes_(std::max<std::size_t>(pieceBytes, 1)) {}

std::size_t RegisterPieces::BufferBytes() const { return pieceBytes_ + kMarkRoom + kTailBytes; }

RegisterSource::Read RegisterPieces::Read(std::uint64_t number, PieceBuffer& buffer, PieceLines& lines,
                                          std::string& error) const {
    const std::uint64_t start = number == 0 ? 0 : kMarkRoom + number * pieceBytes_;
    const std::uint64_t end = kMarkRoom + (number + 1) * pieceBytes_;
    // The byte before the piece says whether a line starts at its first.
    buffer.Restart(number == 0 ? start : start - 1, BufferBytes());
    if (buffer.ReadUpTo(source_, end + kTailBytes, error) == RegisterSource::Read::Failed) {
        return RegisterSource::Read::Failed;
    }
    lines = {};
    lines.last = buffer.AtEnd() && buffer.End() <= end;
    lines.end = lines.last ? buffer.End() : end;
    std::uint64_t first = 0;
    if (number > 0) first = buffer.Start() + FirstLineLength(buffer.View(buffer.Start(), end + 1));
    else if (markDropped_ && buffer.View(0, kMarkRoom) == kByteOrderMark) first = kMarkRoom;
    if (first >= std::min(end, buffer.End())) return RegisterSource::Read::Data;
    if (lines.last) {
        lines.whole = buffer.View(first, buffer.End());
        return RegisterSource::Read::Data;
    }
    // The lines before the last that starts here end inside the piece.
    const std::uint64_t lastStart = first + CompleteLinesLength(buffer.View(first, end));
    std::optional<std::uint64_t> through = end;
    if (lastStart < end) through = LineEnd(source_, buffer, lastStart, error);
    if (!through) return RegisterSource::Read::Failed;
    lines.whole = buffer.View(first, *through);
    return RegisterSource::Read::Data;
}

}  // namespace screen
