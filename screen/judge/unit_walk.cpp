// Cutting a name into unit ids from its end.
#include "screen/judge/unit_walk.h"

namespace screen {

UnitWalk WalkFromEnd(std::string_view mark) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(mark.data());
    UnitWalk walk;
    walk.ids.fill(kMissingUnit);
    int end = static_cast<int>(mark.size());  // one past the unit's last byte
    while (end >= 1) {
        const int length = UnitLengthBefore(bytes, end);
        const int start = end - length;
        const auto k = static_cast<std::size_t>(walk.count++);
        walk.ids[k] = UnitIdOf(bytes + start, length);
        walk.starts[k] = static_cast<std::uint8_t>(start);
        end = start;
    }
    for (std::size_t k = 0; k < engine::kMaxMarkBytes; ++k) walk.idSums[k + 1] = walk.idSums[k] + walk.ids[k];
    return walk;
}

}  // namespace screen
