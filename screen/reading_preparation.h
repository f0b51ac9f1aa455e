// A register reading made into the name the engine judges, in one pass.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/mark_check.h"

namespace screen {

// The judged name of a reading, or as much of it as shows that it is too
// long: code page 932, normalised, at most one byte past the longest name.
struct PreparedReading {
    std::array<char, engine::kMaxMarkBytes + 1> bytes{};
    std::uint8_t size = 0;
    // WithStandIns when a '?' in the bytes stands for a character code page
    // 932 has not or for bytes that are no UTF-8; such a name is refused.
    engine::MarkText text = engine::MarkText::Whole;

    std::string_view Mark() const { return {bytes.data(), size}; }
};

// Gives for a UTF-8 reading the first eleven bytes of what TypeMark gives
// and whether they hold stand-ins, without a heap block: ASCII and
// half-width katakana through a table of normalised bytes, kana and
// full-width letters (folding) from a table of their normalised bytes made
// once, every other character's code once per screen.
// Nothing past the eleventh byte is read: a name that long is refused on its
// length before anything else. Safe to share between threads.
class ReadingPreparer {
public:
    explicit ReadingPreparer(bool fold);
    ~ReadingPreparer();

    PreparedReading Prepare(std::string_view utf8) const;

private:
    struct Folded;

    Folded FoldOf(std::string_view halfWidth) const;
    // False when folding must take the whole reading.
    bool Append(char32_t codePoint, std::string_view character, PreparedReading& out) const;
    static void EmitFolded(const Folded& entry, PreparedReading& out);
    std::uint32_t CodeOf(char32_t codePoint, std::string_view character) const;
    PreparedReading PrepareWhole(std::string_view utf8) const;

    bool fold_;
    std::unique_ptr<Folded[]> folded_;
    // Per character of the first plane: 0 not yet asked, else kKnown with
    // the code page 932 bytes and their count (0: not representable).
    std::unique_ptr<std::atomic<std::uint32_t>[]> codes_;
};

}  // namespace screen
