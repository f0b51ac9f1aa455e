// Sound units: counting them and cutting them from the end of a name.
#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// The small kana ｧｨｪｫｬｭｮ and the voicing marks ﾞﾟ: they join the byte before
// them into one sound unit. Every other byte begins a unit of its own.
bool IsCombiningByte(unsigned char byte);
bool IsVoicingMark(unsigned char byte);

// The name's length in bytes, less one for every combining byte in it.
std::size_t CountSoundUnits(std::string_view mark);

// A sound unit as a 1-based byte range of its name.
struct SoundUnitSpan {
    int start;
    int length;  // 1, 2 or 3
};

// The sound unit whose last byte is at the 1-based position `end`
// (1 <= end <= mark.size()). Never reaches before the first byte, even when
// the name begins with a combining byte.
SoundUnitSpan TakeSoundUnitFromEnd(std::string_view mark, int end);

}  // namespace engine
