// Pairing the units of two names from their ends, with the stand-in zero.
#include "engine/unit_pairs.h"

#include <stdexcept>

#include "engine/sound_units.h"

namespace engine {
namespace {

std::string_view UnitText(std::string_view mark, SoundUnitSpan unit) {
    return mark.substr(static_cast<std::size_t>(unit.start - 1), static_cast<std::size_t>(unit.length));
}

}  // namespace

UnitPairs PairUnitsFromEnd(std::string_view mark1, std::string_view mark2) {
    if (mark1.size() > kMaxMarkBytes) throw std::length_error("name longer than ten bytes");
    UnitPairs walk;
    int end1 = static_cast<int>(mark1.size());
    int end2 = static_cast<int>(mark2.size());
    while (end1 >= 1) {
        const SoundUnitSpan unit1 = TakeSoundUnitFromEnd(mark1, end1);
        UnitPair& pair = walk.pairs[walk.count++];
        pair.first = UnitText(mark1, unit1);
        if (end2 >= 1) {
            const SoundUnitSpan unit2 = TakeSoundUnitFromEnd(mark2, end2);
            pair.second = UnitText(mark2, unit2);
            end2 = unit2.start - 1;
        } else {
            pair.second = kMissingUnitStandIn;
        }
        end1 = unit1.start - 1;
    }
    return walk;
}

}  // namespace engine
