// Sound units: counting them and cutting them from the end of a name.
#include "engine/sound_units.h"

#include <algorithm>

#include "engine/cp932_bytes.h"

namespace engine {
namespace {

unsigned char ByteAt(std::string_view mark, int position) {
    return static_cast<unsigned char>(mark[static_cast<std::size_t>(position - 1)]);
}

}  // namespace

bool IsVoicingMark(unsigned char byte) { return byte == kVoicedMark || byte == kSemiVoicedMark; }

bool IsCombiningByte(unsigned char byte) {
    const bool smallKana = byte == 0xA7 || byte == 0xA8 || (byte >= 0xAA && byte <= 0xAE);
    return smallKana || IsVoicingMark(byte);
}

std::size_t CountSoundUnits(std::string_view mark) {
    const auto combining = std::count_if(mark.begin(), mark.end(), [](char c) {
        return IsCombiningByte(static_cast<unsigned char>(c));
    });
    return mark.size() - static_cast<std::size_t>(combining);
}

SoundUnitSpan TakeSoundUnitFromEnd(std::string_view mark, int end) {
    if (!IsCombiningByte(ByteAt(mark, end)) || end == 1) return {end, 1};
    if (end >= 3 && IsVoicingMark(ByteAt(mark, end - 1))) return {end - 2, 3};
    return {end - 1, 2};
}

}  // namespace engine
