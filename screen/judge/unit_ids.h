// Dense numbers for sound units, so that a table value is one array read.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/sound_units.h"

namespace screen {

// A unit is one byte, a byte and a combining byte, or a byte, a voicing mark
// and a combining byte (the cut of engine::TakeSoundUnitFromEnd): 256 kinds
// of lead byte times 1 + 9 + 2 × 9 endings.
inline constexpr std::size_t kCombiningKinds = 9;
inline constexpr std::size_t kUnitIdCount = 256 * (1 + kCombiningKinds + 2 * kCombiningKinds);

using UnitId = std::uint16_t;

// 0..8 for the combining bytes ｧｨｪｫｬｭｮﾞﾟ; only called on combining bytes.
constexpr std::size_t CombiningIndex(unsigned char byte) {
    if (byte == 0xA7 || byte == 0xA8) return byte - 0xA7u;
    if (byte >= 0xAA && byte <= 0xAE) return byte - 0xAAu + 2;
    return byte - 0xDEu + 7;  // ﾞ ﾟ
}

constexpr unsigned char CombiningByte(std::size_t index) {
    constexpr unsigned char bytes[kCombiningKinds] = {0xA7, 0xA8, 0xAA, 0xAB, 0xAC, 0xAD, 0xAE, 0xDE, 0xDF};
    return bytes[index];
}

// What each byte is to the unit it stands in: kBeginsUnit, or a combining
// byte joining the one before (a voicing mark also joins the one before it,
// the cut of engine::TakeSoundUnitFromEnd). A table, since a name's units
// are counted and cut for nearly every register line.
enum ByteKind : std::uint8_t { kBeginsUnit = 0, kSmallKana = 1, kVoicing = 2 };
inline constexpr std::array<std::uint8_t, 256> kByteKinds = [] {
    std::array<std::uint8_t, 256> kinds{};
    for (std::size_t index = 0; index < kCombiningKinds; ++index) {
        const unsigned char byte = CombiningByte(index);
        kinds[byte] = byte == 0xDE || byte == 0xDF ? kVoicing : kSmallKana;
    }
    return kinds;
}();

// What a combining byte adds to the id of the unit it ends: 256 × (1 +
// its CombiningIndex). A table, since nearly every judged reading's units
// are cut and numbered.
inline constexpr std::array<UnitId, 256> kEndingIds = [] {
    std::array<UnitId, 256> ids{};
    for (std::size_t index = 0; index < kCombiningKinds; ++index) {
        ids[CombiningByte(index)] = static_cast<UnitId>(256 * (1 + index));
    }
    return ids;
}();

// The id of the unit of `length` bytes at `unit`: 256 × ending + first
// byte, the ending 0 for one byte, 1 + CombiningIndex for two, and 1 + 9 +
// 9 × (voicing mark - DE) + CombiningIndex for three.
inline UnitId UnitIdOf(const unsigned char* unit, int length) {
    if (length == 1) return unit[0];
    if (length == 2) return static_cast<UnitId>(kEndingIds[unit[1]] + unit[0]);
    const std::size_t voicing = 1 + (unit[1] - 0xDEu);
    return static_cast<UnitId>(256 * kCombiningKinds * voicing + kEndingIds[unit[2]] + unit[0]);
}

// The bytes of the unit with that id.
inline std::string UnitText(UnitId id) {
    std::string text(1, static_cast<char>(id % 256));
    const std::size_t ending = id / 256;
    if (ending == 0) return text;
    if (ending <= kCombiningKinds) {
        text += static_cast<char>(CombiningByte(ending - 1));
        return text;
    }
    const std::size_t rest = ending - 1 - kCombiningKinds;
    text += static_cast<char>(0xDE + rest / kCombiningKinds);
    text += static_cast<char>(CombiningByte(rest % kCombiningKinds));
    return text;
}

}  // namespace screen
