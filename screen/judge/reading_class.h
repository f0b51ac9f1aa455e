// The class of a register line that decides, for every candidate alike,
// whether the candidate judges it or why it refuses it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/cp932_bytes.h"
#include "engine/mark_check.h"
#include "screen/judge/reading_preparation.h"
#include "screen/skip_reason.h"

namespace screen {

// A line skipped before any candidate looks at it, for one of the reasons;
// a reading too long for any name; a reading no script's candidate takes
// (stand-ins, or a first byte neither a capital nor a kana letter); or a
// reading of a script and a length (bytes for the alphabet, sound units for
// kana). A candidate's answer to a line is its answer to the line's class,
// but for the judgement of the readings whose class it judges.
using ReadingClass = std::uint8_t;

inline constexpr ReadingClass kTooLongClass = kSkipReasonCount;
inline constexpr ReadingClass kUnscriptedClass = kTooLongClass + 1;
inline constexpr ReadingClass kReadingClassCount =
    kUnscriptedClass + 1 + 2 * static_cast<ReadingClass>(engine::kMaxMarkBytes);

// How many readings of each class a piece, or a screen, took in.
using ClassCounts = std::array<std::uint64_t, kReadingClassCount>;

constexpr ReadingClass SkippedClass(SkipReason reason) { return static_cast<ReadingClass>(reason); }

// A reading of `length` (1 to kMaxMarkBytes) in `script`.
constexpr ReadingClass LengthClass(engine::MarkScript script, std::int32_t length) {
    const auto scriptFirst = static_cast<ReadingClass>(
        kUnscriptedClass + 1 + (script == engine::MarkScript::Kana ? engine::kMaxMarkBytes : 0));
    return static_cast<ReadingClass>(scriptFirst + length - 1);
}

// The class of a prepared reading that is not empty, in the order the
// checks refuse a reading: its size first, then its stand-ins, then the
// script of its first byte. Judged for every line, so inline.
inline ReadingClass ClassOf(const PreparedReading& reading) {
    if (reading.size > engine::kMaxMarkBytes) return kTooLongClass;
    if (reading.text == engine::MarkText::WithStandIns) return kUnscriptedClass;
    const auto lead = static_cast<unsigned char>(reading.bytes[0]);
    if (engine::IsCapitalLetter(lead)) return LengthClass(engine::MarkScript::Alphabet, reading.size);
    // A kana letter is no combining byte, so the reading has one unit at least.
    if (engine::IsKanaLetter(lead)) return LengthClass(engine::MarkScript::Kana, reading.Units());
    return kUnscriptedClass;
}

}  // namespace screen
