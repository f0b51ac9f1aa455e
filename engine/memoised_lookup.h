// MemoisedLookup: a unit-pair lookup that remembers the values it gave.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace engine {

// A lookup that remembers the value of every unit pair it has given, so that
// judging a whole register against one name asks the tables once per distinct
// pair. Values only: a failure is passed on and not remembered. Not for
// sharing between threads; each thread keeps its own.
class MemoisedLookup {
public:
    using Lookup = std::function<std::int8_t(std::string_view, std::string_view, int)>;

    explicit MemoisedLookup(Lookup lookup);

    std::int8_t operator()(std::string_view first, std::string_view second, int unitLength);

private:
    struct Slot {
        std::uint64_t key = 0;  // 0: empty
        std::int8_t value = 0;
    };

    std::int8_t Remember(std::uint64_t key, std::int8_t value);
    void Grow();

    Lookup lookup_;
    std::vector<Slot> slots_;
    std::size_t used_ = 0;
};

}  // namespace engine
