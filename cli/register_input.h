// The register read in large blocks from a file or standard input.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

namespace cli {

// The register file, or standard input, read in large blocks.
class RegisterInput {
public:
    enum class Read { Data, End, Failed };

    // Opens the file named, or standard input for "" and "-". On failure
    // gives nothing and puts the reason into `error`.
    static std::optional<RegisterInput> Open(const std::string& path, std::string& error);

    RegisterInput(RegisterInput&& other) noexcept;
    RegisterInput& operator=(RegisterInput&&) = delete;
    ~RegisterInput();

    // The file's name as given, or "standard input".
    const std::string& Name() const { return name_; }
    // The size in bytes of a regular file; nothing for pipes and terminals.
    std::optional<std::uint64_t> Size() const { return size_; }
    // Safe to ask while another thread reads.
    std::uint64_t BytesRead() const { return bytesRead_.load(std::memory_order_relaxed); }

    // Reads up to `bytes` bytes into `out`, as many as come before the end,
    // and says how many in `filled`. Gives End once nothing is left, Failed
    // (with `error`) when the system cannot read.
    Read ReadInto(char* out, std::size_t bytes, std::size_t& filled, std::string& error);

    // Reads up to `bytes` bytes more onto the end of `text`, as ReadInto.
    Read AppendTo(std::string& text, std::size_t bytes, std::string& error);

private:
    RegisterInput(int fd, bool owned, std::optional<std::uint64_t> size, std::string name);

    int fd_;
    bool owned_;
    std::optional<std::uint64_t> size_;
    std::string name_;
    std::atomic<std::uint64_t> bytesRead_{0};
};

}  // namespace cli
