// FlagSet: a small set of enumerators.
#pragma once

#include <initializer_list>
#include <type_traits>

namespace platform {

// A small set of enumerators, written the way the layouts and handlers speak
// of them: {} for the empty set, {fsBold} for a set of one.
template <typename Flag>
class FlagSet {
public:
    using Bits = std::underlying_type_t<Flag>;

    constexpr FlagSet() = default;
    constexpr FlagSet(std::initializer_list<Flag> flags) {
        for (const Flag flag : flags) bits_ |= static_cast<Bits>(flag);
    }

    constexpr bool Contains(Flag flag) const { return (bits_ & static_cast<Bits>(flag)) != 0; }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr FlagSet& Include(Flag flag) {
        bits_ |= static_cast<Bits>(flag);
        return *this;
    }
    friend constexpr bool operator==(FlagSet, FlagSet) = default;

private:
    Bits bits_ = 0;
};

}  // namespace platform
