// The class of a register line that decides, for every candidate alike,
// whether the candidate judges it or why it refuses it.
#include "screen/reading_class.h"

#include "engine/cp932_bytes.h"

namespace screen {

// In the order the checks refuse a reading: its size first, then its
// stand-ins, then the script of its first byte.
ReadingClass ClassOf(const PreparedReading& reading) {
    if (reading.size > engine::kMaxMarkBytes) return kTooLongClass;
    if (reading.text == engine::MarkText::WithStandIns) return kUnscriptedClass;
    const auto lead = static_cast<unsigned char>(reading.bytes[0]);
    if (engine::IsCapitalLetter(lead)) return LengthClass(engine::MarkScript::Alphabet, reading.size);
    // A kana letter is no combining byte, so the reading has one unit at least.
    if (engine::IsKanaLetter(lead)) return LengthClass(engine::MarkScript::Kana, reading.Units());
    return kUnscriptedClass;
}

}  // namespace screen
