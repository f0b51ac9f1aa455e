// FuzzInput: a fuzzer's bytes taken apart front to back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fuzzing {

// Takes a fuzzer's bytes apart front to back. Every piece is cut short when
// the input runs out, so any input at all splits into a full set of pieces.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size)
        : rest_(reinterpret_cast<const char*>(data), size) {}

    // A length written as `width` bytes, lowest first.
    std::size_t TakeLength(int width) {
        std::size_t length = 0;
        for (int i = 0; i < width && !rest_.empty(); ++i) {
            length |= std::size_t{static_cast<unsigned char>(rest_.front())} << (8 * i);
            rest_.remove_prefix(1);
        }
        return length;
    }

    std::string_view Take(std::size_t length) {
        const std::string_view piece = rest_.substr(0, length);
        rest_.remove_prefix(piece.size());
        return piece;
    }

    std::string_view TakeRest() { return Take(rest_.size()); }

private:
    std::string_view rest_;
};

}  // namespace fuzzing
