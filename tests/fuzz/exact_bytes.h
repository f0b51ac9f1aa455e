// ExactBytes: bytes in a heap block of exactly their size, for the sanitizers.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

namespace fuzzing {

// A copy of some bytes in a heap block of exactly their size, so that
// AddressSanitizer reports any read before the first byte or after the last
// (a std::string would keep short texts inside itself, out of its sight).
class ExactBytes {
public:
    explicit ExactBytes(std::string_view bytes)
        : size_(bytes.size()), block_(new char[bytes.size()]) {
        if (size_ != 0) std::memcpy(block_.get(), bytes.data(), size_);
    }

    std::string_view View() const { return {block_.get(), size_}; }

private:
    std::size_t size_;
    std::unique_ptr<char[]> block_;
};

}  // namespace fuzzing
