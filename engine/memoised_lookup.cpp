// MemoisedLookup: a unit-pair lookup that remembers the values it gave.
#include "engine/memoised_lookup.h"

#include <utility>

namespace engine {
namespace {

constexpr std::size_t kInitialSlots = 1024;  // a power of two
constexpr std::size_t kLongestUnit = 3;

// Packs a unit of up to three bytes with its length into 26 bits.
std::uint64_t PackUnit(std::string_view unit) {
    std::uint64_t packed = unit.size();
    for (const char c : unit) packed = (packed << 8) | static_cast<unsigned char>(c);
    return packed;
}

// A key for the pair, never 0; none for units too long to pack (a lookup
// never gets one, but then it is simply not remembered).
std::uint64_t PairKey(std::string_view first, std::string_view second, int unitLength) {
    if (first.size() > kLongestUnit || second.size() > kLongestUnit || unitLength < 0 ||
        unitLength > 255) {
        return 0;
    }
    return (PackUnit(first) << 34) | (PackUnit(second) << 8) |
           static_cast<std::uint64_t>(unitLength) | (std::uint64_t{1} << 63);
}

std::size_t SlotIndex(std::uint64_t key, std::size_t mask) {
    // Fibonacci hashing spreads the packed bytes over the whole table.
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> 32) & mask;
}

}  // namespace

MemoisedLookup::MemoisedLookup(Lookup lookup)
    : lookup_(std::move(lookup)), slots_(kInitialSlots) {}

std::int8_t MemoisedLookup::operator()(std::string_view first, std::string_view second,
                                       int unitLength) {
    const std::uint64_t key = PairKey(first, second, unitLength);
    if (key == 0) return lookup_(first, second, unitLength);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = SlotIndex(key, mask);; i = (i + 1) & mask) {
        if (slots_[i].key == key) return slots_[i].value;
        if (slots_[i].key == 0) break;
    }
    return Remember(key, lookup_(first, second, unitLength));
}

std::int8_t MemoisedLookup::Remember(std::uint64_t key, std::int8_t value) {
    if (2 * (used_ + 1) > slots_.size()) Grow();
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = SlotIndex(key, mask);
    while (slots_[i].key != 0) i = (i + 1) & mask;
    slots_[i] = Slot{key, value};
    ++used_;
    return value;
}

void MemoisedLookup::Grow() {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    used_ = 0;
    for (const Slot& slot : old) {
        if (slot.key != 0) Remember(slot.key, slot.value);
    }
}

}  // namespace engine
