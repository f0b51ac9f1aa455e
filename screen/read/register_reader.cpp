// A register read block by block into whole lines, in buffers of its own.
#include "screen/read/register_reader.h"

#include <algorithm>
#include <cstring>

#include "screen/read/register_record.h"
#include "screen/register_source.h"

namespace screen {
namespace {

// Each buffer keeps room in front for the unfinished line of the block
// before: a line with its CR may take one byte more than the longest kept.
constexpr std::size_t kCarryRoom = kLongestRegisterLine + 2;

// Of a line too long to keep, only what may still be part of its break: a
// CR at the end, which an LF in the next block may join.
std::string_view PartialLineEnd(std::string_view rest) {
    return !rest.empty() && rest.back() == '\r' ? rest.substr(rest.size() - 1) : std::string_view();
}

}  // namespace

struct RegisterReader::Buffer {
    std::unique_ptr<char[]> bytes;  // made when first filled; left unfilled
    std::uint64_t ticket = 0;
};

RegisterReader::RegisterReader(RegisterSource& source, TextEncoding encoding, std::size_t blockBytes)
    : source_(source),
      blockBytes_(std::max<std::size_t>(blockBytes, 1)),
      buffers_(std::make_unique<Buffer[]>(kBuffers)),
      markPending_(encoding == TextEncoding::Utf8) {}

RegisterReader::~RegisterReader() = default;

bool RegisterReader::Fill() {
    if (ended_) return false;
    // Bytes in memory are whole lines already, to their end.
    const std::optional<std::string_view> held = first_ ? source_.TakeHeldBytes() : std::nullopt;
    first_ = false;
    if (held) {
        ended_ = true;
        lines_ = {false, DropByteOrderMark(*held, true)};
        return !lines_.whole.empty();
    }
    Buffer& buffer = buffers_[next_];
    if (!buffer.bytes) buffer.bytes.reset(new char[kCarryRoom + blockBytes_]);
    std::size_t filled = 0;
    std::string error;
    const RegisterSource::Read read = source_.ReadInto(buffer.bytes.get() + kCarryRoom, blockBytes_, filled, error);
    lines_ = {};
    if (read == RegisterSource::Read::Failed) {
        ended_ = true;
        failure_ = std::move(error);
        return false;
    }
    if (read == RegisterSource::Read::End) {
        // The last line ends with the register; its bytes stay where they
        // are, in the buffer of the last lines.
        ended_ = true;
        rest_ = DropByteOrderMark(rest_, true);
        lines_ = {dropping_, dropping_ ? std::string_view() : rest_};
        return lines_.overlongLineFirst || !lines_.whole.empty();
    }
    char* start = buffer.bytes.get() + kCarryRoom - rest_.size();
    // An empty carry may have no bytes at all to point to.
    if (!rest_.empty()) std::memmove(start, rest_.data(), rest_.size());
    Cut(DropByteOrderMark(std::string_view(start, rest_.size() + filled), false));
    current_ = next_;
    next_ = (next_ + 1) % kBuffers;
    return true;
}

// Takes the whole lines of `data`, the carried line and the block after it,
// and keeps the unfinished one.
void RegisterReader::Cut(std::string_view data) {
    if (dropping_ && CompleteLinesLength(data) == 0) {
        rest_ = PartialLineEnd(data);
        return;
    }
    if (dropping_) {
        data.remove_prefix(FirstLineLength(data));
        lines_.overlongLineFirst = true;
        dropping_ = false;
    }
    const std::size_t complete = CompleteLinesLength(data);
    lines_.whole = data.substr(0, complete);
    data.remove_prefix(complete);
    if (data.size() > kLongestRegisterLine + 1) {
        data = PartialLineEnd(data);
        dropping_ = true;
    }
    rest_ = data;
}

// The register's first bytes without a byte order mark, once they are
// enough to tell, or all there is.
std::string_view RegisterReader::DropByteOrderMark(std::string_view data, bool ended) {
    if (!markPending_ || (!ended && data.size() < kByteOrderMark.size() && kByteOrderMark.starts_with(data))) {
        return data;
    }
    markPending_ = false;
    return WithoutByteOrderMark(data);
}

void RegisterReader::Consume(std::uint64_t ticket) { buffers_[current_].ticket = ticket; }

std::uint64_t RegisterReader::TicketOfNextBuffer() const { return buffers_[next_].ticket; }

}  // namespace screen
