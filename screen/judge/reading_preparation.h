// A register reading made into the name the engine judges, in one pass.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/mark_check.h"

namespace screen {

// The judged name of a reading, or as much of it as shows that it is too
// long: code page 932, normalised, at most one byte past the longest name.
struct PreparedReading {
    std::array<char, engine::kMaxMarkBytes + 1> bytes{};
    std::uint8_t size = 0;
    // The combining bytes among `bytes`, counted as they are put, so that a
    // name's sound units need no second read of it.
    std::uint8_t combining = 0;
    // WithStandIns when a '?' in the bytes stands for a character code page
    // 932 has not or for bytes that are no UTF-8; such a name is refused.
    engine::MarkText text = engine::MarkText::Whole;

    std::string_view Mark() const { return {bytes.data(), size}; }
    // The sound units of a name of at most ten bytes, as
    // engine::CountSoundUnits counts them.
    std::int32_t Units() const { return std::int32_t{size} - std::int32_t{combining}; }
};

// Gives for a UTF-8 reading the first eleven bytes of what TypeMark gives
// and whether they hold stand-ins, without a heap block (dropping, when
// folding, the characters that carry no sound as TypeMark does): ASCII and
// half-width katakana through a table of normalised bytes, kana and
// full-width letters (folding) from a table of their normalised bytes made
// once per process (runs of full-width kana one table read a character),
// every other character's code once per process, on first sight. Making one costs next to nothing.
// Nothing past the eleventh byte is read: a name that long is refused on its
// length before anything else. Safe to share between threads.
class ReadingPreparer {
public:
    explicit ReadingPreparer(bool fold);

    PreparedReading Prepare(std::string_view utf8) const;

private:
    struct Folded;

    static const Folded* FoldTable();
    // The full-width kana that fold to at most two bytes, one entry each,
    // for the run that takes them.
    static const std::uint32_t* FullWidthKanaTable();
    static Folded FoldOf(std::string_view halfWidth);
    // False when folding must take the whole reading.
    bool Append(char32_t codePoint, std::string_view character, PreparedReading& out) const;
    static void EmitFolded(const Folded& entry, PreparedReading& out);
    static std::uint32_t CodeOf(char32_t codePoint, std::string_view character);
    template <bool kFold>
    PreparedReading PrepareAs(std::string_view utf8) const;
    // Apart, so that the unfolded way keeps its registers to itself.
    [[gnu::noinline]] PreparedReading PrepareFolded(std::string_view utf8) const;
    // Puts what is left from `i` on, after the first run of common
    // characters, into `out`.
    template <bool kFold>
    [[gnu::noinline]] void PrepareRest(std::string_view utf8, std::size_t i, PreparedReading& out) const;
    // Puts the character at `i` that is no common one, or the last bytes;
    // gives its length, or 0 when folding must take the whole reading.
    template <bool kFold>
    std::size_t TakeOther(std::string_view utf8, std::size_t i, PreparedReading& out) const;
    PreparedReading PrepareWhole(std::string_view utf8) const;

    bool fold_;
    const Folded* folded_;  // the process's table, when folding
    const std::uint32_t* fullWidthKana_;  // the same for the commonest, when folding
};

}  // namespace screen
