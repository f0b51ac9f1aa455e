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
    // Whether the reading converts; the bytes mean nothing when it does not.
    enum class Text : std::uint8_t {
        Convertible,
        NotText,           // not UTF-8, or holds a NUL
        NotRepresentable,  // a character code page 932 cannot hold
    };
    Text text = Text::Convertible;

    std::string_view Mark() const { return {bytes.data(), size}; }
    bool Convertible() const { return text == Text::Convertible; }
};

// Gives for a UTF-8 reading what TypedMark gives (folded first when asked),
// without a heap block: ASCII and half-width katakana by arithmetic, kana
// and full-width letters (folding) from a table made once, every other
// character's code once per screen. The whole reading is checked, also past
// the eleventh byte. Safe to share between threads.
class ReadingPreparer {
public:
    explicit ReadingPreparer(bool fold);
    ~ReadingPreparer();

    PreparedReading Prepare(std::string_view utf8) const;

private:
    struct Folded;
    enum class Step { Appended, NotRepresentable, FoldWhole };

    Folded FoldOf(std::string_view halfWidth) const;
    Step Append(char32_t codePoint, std::string_view character, PreparedReading& out) const;
    std::uint32_t CodeOf(char32_t codePoint, std::string_view character) const;
    PreparedReading PrepareFoldedWhole(std::string_view utf8) const;

    bool fold_;
    std::unique_ptr<Folded[]> folded_;
    // Per character of the first plane: 0 not yet asked, else kKnown with
    // the code page 932 bytes and their count (0: not representable).
    std::unique_ptr<std::atomic<std::uint32_t>[]> codes_;
};

}  // namespace screen
