// Where a register's bytes come from: a file, standard input or memory.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace screen {

// A register's bytes, read from the start in as large pieces as asked for.
// The first line may be peeked at (for its header row) and is then read
// again. One thread reads at a time; BytesRead may be asked from any. A
// regular file opened by name may also be read at any offset, by many
// threads at once (ReadAt), which leaves the reads from the start alone.
class RegisterSource {
public:
    enum class Read { Data, End, Failed };

    // The file named, or standard input for "" and "-". On failure gives
    // nothing and puts the reason into `error`.
    static std::unique_ptr<RegisterSource> Open(const std::string& path, std::string& error);
    // Bytes in memory, which must outlive the source.
    static std::unique_ptr<RegisterSource> InMemory(std::string_view bytes);

    RegisterSource() = default;
    RegisterSource(const RegisterSource&) = delete;
    RegisterSource& operator=(const RegisterSource&) = delete;
    virtual ~RegisterSource() = default;

    // The size in bytes, when known beforehand (a regular file, memory);
    // nothing for pipes and terminals.
    virtual std::optional<std::uint64_t> Size() const = 0;
    // Bytes given so far, peeked ones too.
    std::uint64_t BytesRead() const { return bytesRead_.load(std::memory_order_relaxed); }
    // Those who read at offsets say how far the register is read, one
    // thread at a time: the bytes before `offset` count as given.
    void Reached(std::uint64_t offset);

    // Whether ReadAt serves: not for pipes, terminals and standard input,
    // which can be read only once from where they stand.
    virtual bool ReadsAtOffsets() const { return false; }
    // Reads up to `bytes` bytes from `offset` on into `out`, fewer only
    // where the source ends, as ReadInto; safe on many threads at once.
    Read ReadAt(std::uint64_t offset, char* out, std::size_t bytes, std::size_t& filled, std::string& error);

    // Reads up to `bytes` bytes into `out`, as many as come before the end,
    // and says how many in `filled`. Gives End once nothing is left, Failed
    // (with `error`) when the system cannot read.
    Read ReadInto(char* out, std::size_t bytes, std::size_t& filled, std::string& error);
    // Reads up to `bytes` bytes more onto the end of `text`, as ReadInto.
    Read AppendTo(std::string& text, std::size_t bytes, std::string& error);

    // Reads ahead until what is read ahead holds a line break or more than
    // `most` bytes, or the source ends, and gives it: the first line with
    // its break and perhaps a little more, which reads give again first.
    // Gives nothing, with `error`, when the source cannot be read.
    std::optional<std::string_view> PeekFirstLine(std::size_t most, std::string& error);

    // All the bytes left, when the source holds them in memory and has
    // read none ahead: they are then read, and must not be copied.
    std::optional<std::string_view> TakeHeldBytes();

protected:
    // One read of at most `bytes` bytes into `out`: how many, 0 at the
    // end; nothing, with `error`, when the system cannot read.
    virtual std::optional<std::size_t> ReadSome(char* out, std::size_t bytes, std::string& error) = 0;
    // All the bytes left, for a source that holds them in memory.
    virtual std::optional<std::string_view> TakeHeld() { return std::nullopt; }
    // One read at `offset`, as ReadSome, where ReadsAtOffsets.
    virtual std::optional<std::size_t> ReadSomeAt(std::uint64_t offset, char* out, std::size_t bytes,
                                                  std::string& error);

private:
    std::string peeked_;          // read ahead and not yet given
    std::size_t peekedGiven_ = 0;  // of peeked_, given again already
    std::atomic<std::uint64_t> bytesRead_{0};
};

}  // namespace screen
