// One pass from a UTF-8 reading to the normalised code page 932 name.
#include "screen/judge/reading_preparation.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstring>
#include <string>

#include "engine/cp932_bytes.h"
#include "platform/text/cp932_text.h"
#include "platform/text/width_folding.h"
#include "screen/soundless_characters.h"
#include "screen/typed_mark.h"
#include "screen/judge/unit_ids.h"

namespace screen {
namespace {

constexpr std::uint32_t kKnown = 1u << 31;
constexpr char32_t kFirstPlaneEnd = 0x10000;

// What folding touches: kana, and full-width digits and Latin letters.
constexpr char32_t kKanaFirst = 0x3041;
constexpr char32_t kKanaLast = 0x30FF;
constexpr char32_t kFullWidthFirst = 0xFF10;
constexpr char32_t kFullWidthLast = 0xFF5A;
constexpr std::size_t kFoldSpan = (kKanaLast - kKanaFirst + 1) + (kFullWidthLast - kFullWidthFirst + 1);
// Combining voicing marks join the kana before them: folding takes the
// whole text then.
constexpr char32_t kCombiningVoicedMark = 0x3099;
constexpr char32_t kCombiningSemiVoicedMark = 0x309A;
// '?', one byte: what the conversion puts for what it cannot convert.
constexpr std::uint32_t kStandInCode = kKnown | (1u << 24) | '?';
// Characters a folded one may become and still be taken from the table.
constexpr std::size_t kMostFoldedCodes = 4;

bool IsCombining(char32_t c) { return c == kCombiningVoicedMark || c == kCombiningSemiVoicedMark; }

// U+3099 and U+309A are E3 82 99 and E3 82 9A.
bool StartsWithCombining(std::string_view utf8) {
    return utf8.size() >= 3 && utf8[0] == '\xE3' && utf8[1] == '\x82' && (utf8[2] == '\x99' || utf8[2] == '\x9A');
}

bool IsFullWidthLetterOrDigit(char32_t c) {
    return (c >= 0xFF10 && c <= 0xFF19) || (c >= 0xFF21 && c <= 0xFF3A) || (c >= 0xFF41 && c <= 0xFF5A);
}

bool IsFolded(char32_t c) {
    return (c >= kKanaFirst && c <= kKanaLast) || (c >= kFullWidthFirst && c <= kFullWidthLast);
}

std::size_t FoldIndex(char32_t c) {
    return c <= kKanaLast ? c - kKanaFirst : (kKanaLast - kKanaFirst + 1) + (c - kFullWidthFirst);
}

// The well-formed UTF-8 character at the start of `text` (no overlong
// forms, surrogates or code points past U+10FFFF): its length, or 0.
std::size_t DecodeUtf8(const unsigned char* text, std::size_t available, char32_t& codePoint) {
    const unsigned char lead = text[0];
    std::size_t length = 0;
    char32_t minimum = 0;
    if (lead >= 0xC2 && lead <= 0xDF) length = 2, minimum = 0x80, codePoint = lead & 0x1Fu;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3, minimum = 0x800, codePoint = lead & 0x0Fu;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4, minimum = 0x10000, codePoint = lead & 0x07u;
    else return 0;
    if (available < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((text[i] & 0xC0) != 0x80) return 0;
        codePoint = (codePoint << 6) | (text[i] & 0x3Fu);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (codePoint < minimum || codePoint > 0x10FFFF || surrogate) return 0;
    return length;
}

// Each code page 932 byte as engine::NormaliseMark makes it, byte by byte.
constexpr std::array<unsigned char, 256> kNormalised = [] {
    std::array<unsigned char, 256> table{};
    for (std::size_t b = 0; b < table.size(); ++b) {
        auto byte = static_cast<unsigned char>(b);
        if (byte >= 'a' && byte <= 'z') byte = static_cast<unsigned char>(byte - ('a' - 'A'));
        else if (byte == engine::kSmallTsu) byte = engine::kTsu;
        else if (byte == engine::kSmallU) byte = engine::kU;
        table[b] = byte;
    }
    return table;
}();

// An entry of the tables of common characters below: the normalised byte,
// a bit for a combining byte and one for a byte put at all (not dropped by
// folding), placed so that summing the entries of a few dozen characters
// counts both without a carry between them; kNoCharacter for bytes that are
// no such character.
constexpr std::uint32_t kCombiningBit = 1u << 16;
constexpr std::uint32_t kPutBit = 1u << 24;
constexpr std::uint32_t kNoCharacter = 1u << 31;
// What a character that folding drops becomes: no byte, but not 0.
constexpr std::uint32_t kDropped = 1u << 8;

constexpr std::uint32_t EntryOf(unsigned char normalised) {
    return kPutBit | (kByteKinds[normalised] != kBeginsUnit ? kCombiningBit : 0u) | normalised;
}

// Each ASCII byte as engine::NormaliseMark makes it, or kDropped for the
// soundless ones when folding.
constexpr std::array<std::uint32_t, 128> AsciiTable(bool fold) {
    std::array<std::uint32_t, 128> table{};
    for (std::size_t b = 0; b < table.size(); ++b) {
        table[b] = fold && IsSoundless(static_cast<char32_t>(b)) ? kDropped : EntryOf(kNormalised[b]);
    }
    return table;
}
constexpr std::array<std::uint32_t, 128> kAscii = AsciiTable(false);
constexpr std::array<std::uint32_t, 128> kFoldedAscii = AsciiTable(true);

// Each half-width katakana, EF BD A1..BF and EF BE 80..9F (U+FF61..U+FF9F,
// code page 932's bytes A1..DF), as the entry of its normalised byte
// (kDropped for the soundless ones when folding), at 256 × (second byte -
// BD) + third byte; kNoCharacter for any other two bytes after EF.
constexpr std::array<std::uint32_t, 512> HalfWidthKanaTable(bool fold) {
    std::array<std::uint32_t, 512> table{};
    table.fill(kNoCharacter);
    const auto entry = [fold](std::size_t cp932) {
        const auto codePoint = static_cast<char32_t>(0xFF61 + (cp932 - 0xA1));
        return fold && IsSoundless(codePoint) ? kDropped : EntryOf(kNormalised[cp932]);
    };
    for (std::size_t third = 0xA1; third <= 0xBF; ++third) table[third] = entry(third);
    for (std::size_t third = 0x80; third <= 0x9F; ++third) table[256 + third] = entry(third + 0x40);
    return table;
}
constexpr std::array<std::uint32_t, 512> kHalfWidthKana = HalfWidthKanaTable(false);
constexpr std::array<std::uint32_t, 512> kFoldedHalfWidthKana = HalfWidthKanaTable(true);

// The first bytes of half-width katakana, EF BD and EF BE, read as one
// little-endian number: less EF BD, they leave 0 or 0x100, the row of the
// table above, and nothing else leaves a number without bits outside 0x100.
constexpr std::uint32_t kHalfWidthLead = 0xBDEF;
constexpr std::uint32_t kOutsideRows = ~std::uint32_t{0x100};

std::uint32_t LittleEndian16(const unsigned char* bytes) {
    std::uint16_t value = 0;
    std::memcpy(&value, bytes, sizeof value);
    if constexpr (std::endian::native == std::endian::big) value = static_cast<std::uint16_t>(value >> 8 | value << 8);
    return value;
}

// Each full-width kana or hiragana, E3 81 80..E3 83 BF (U+3040..U+30FF),
// as the folded, normalised bytes it puts, at 256 × (second byte - 81) +
// third byte: the first in bits 0-7, the second in 8-15 (0 where there is
// none), how many of them combine in 16-23 and how many are put in 24-30;
// kNoCharacter for a character folded another way (a combining voicing
// mark, one with stand-ins or of more than two bytes) and for any other
// bytes, row 3 (E3 84) among them.
constexpr std::size_t kFullWidthKanaEntries = 4 * 256;
constexpr std::uint32_t kCombiningCount = 0xFFu << 16;

// The first bytes of full-width kana, E3 81 to E3 83, read as one
// little-endian number: less E3 81, they leave 0, 0x100 or 0x200, and row 3
// of the table; nothing else leaves a number without bits outside 0x300.
constexpr std::uint32_t kFullWidthKanaLead = 0x81E3;
constexpr std::uint32_t kOutsideKanaRows = ~std::uint32_t{0x300};

// The bytes that runs of common characters put, and the entries of the
// characters since the sums were last taken, at most 22; a dropped
// character's 0 lands past the bytes put, where every byte is 0 already.
struct CommonRun {
    explicit CommonRun(PreparedReading& reading) : out(reading), n(reading.size) {}

    template <bool kFold>
    void Put(std::uint32_t entry) {
        out.bytes[n] = static_cast<char>(entry);
        n += kFold ? entry >> 24 : 1;
        sums += entry;
    }
    // Puts the bytes of a full-width kana's entry, both written whatever
    // their count, so it takes two bytes of room.
    void PutPair(std::uint32_t entry) {
        out.bytes[n] = static_cast<char>(entry);
        out.bytes[n + 1] = static_cast<char>(entry >> 8);
        n += entry >> 24;
        sums += entry & kCombiningCount;
    }
    std::size_t Room() const { return engine::kMaxMarkBytes + 1 - n; }
    void TakeSums() {
        out.combining = static_cast<std::uint8_t>(out.combining + ((sums >> 16) & 0xFFu));
        sums = 0;
    }
    void Close() {
        out.size = static_cast<std::uint8_t>(n);
        TakeSums();
    }

    PreparedReading& out;
    std::size_t n;
    std::uint32_t sums = 0;
};

// Puts the half-width katakana from `i` on within the next `bytes` bytes,
// no more than the room left; gives where they stop. Each costs one table
// read, which also checks it.
template <bool kFold>
[[gnu::always_inline]] inline std::size_t TakeKana(const unsigned char* text, std::size_t i, std::size_t bytes,
                                                   CommonRun& run) {
    constexpr const auto& halfWidthKana = kFold ? kFoldedHalfWidthKana : kHalfWidthKana;
    if (bytes < 3) return i;
    const std::size_t lastStart = i + bytes - 3;
    // Two characters a step, checked together; the single steps after them
    // take the last one and find where the run ends.
    while (i + 3 <= lastStart) {
        const std::uint32_t row1 = LittleEndian16(text + i) - kHalfWidthLead;
        const std::uint32_t row2 = LittleEndian16(text + i + 3) - kHalfWidthLead;
        if (((row1 | row2) & kOutsideRows) != 0) break;
        const std::uint32_t entry1 = halfWidthKana[row1 | text[i + 2]];
        const std::uint32_t entry2 = halfWidthKana[row2 | text[i + 5]];
        if (((entry1 | entry2) & kNoCharacter) != 0) break;
        run.Put<kFold>(entry1);
        run.Put<kFold>(entry2);
        i += 6;
    }
    while (i <= lastStart) {
        const std::uint32_t row = LittleEndian16(text + i) - kHalfWidthLead;
        if ((row & kOutsideRows) != 0) break;
        const std::uint32_t entry = halfWidthKana[row | text[i + 2]];
        if ((entry & kNoCharacter) != 0) break;
        run.Put<kFold>(entry);
        i += 3;
    }
    return i;
}

// Puts the full-width kana from `i` on while two bytes of room are left,
// the most one puts; gives where they stop. Each costs one table read,
// which also checks it; the rest of a name goes the general way.
[[gnu::always_inline]] inline std::size_t TakeFullWidthKana(const unsigned char* text, std::size_t i,
                                                            std::size_t size, const std::uint32_t* fullWidthKana,
                                                            CommonRun& run) {
    while (i + 3 <= size && run.Room() >= 2) {
        const std::uint32_t row = LittleEndian16(text + i) - kFullWidthKanaLead;
        if ((row & kOutsideKanaRows) != 0) break;
        const std::uint32_t entry = fullWidthKana[row | text[i + 2]];
        if ((entry & kNoCharacter) != 0) break;
        run.PutPair(entry);
        i += 3;
    }
    return i;
}

// Puts the ASCII and half-width katakana from `i` on, and when folding the
// full-width kana, up to the first other character or the eleventh byte;
// gives where it stopped. Nearly every register character is one of these;
// each run of one kind is bounded once, before it starts, by the bytes and
// the room left.
template <bool kFold>
std::size_t TakeCommon(const unsigned char* text, std::size_t i, std::size_t size,
                       const std::uint32_t* fullWidthKana, PreparedReading& out) {
    constexpr const auto& ascii = kFold ? kFoldedAscii : kAscii;
    CommonRun run(out);
    for (; run.n <= engine::kMaxMarkBytes; run.TakeSums()) {
        const std::size_t start = i;
        i = TakeKana<kFold>(text, i, std::min(size - i, 3 * run.Room()), run);
        if (i == size || run.n > engine::kMaxMarkBytes) break;
        // A hyphen may stand for the long-vowel mark: folding takes it the
        // general way.
        for (const std::size_t asciiEnd = i + std::min(size - i, run.Room());
             i < asciiEnd && text[i] < 0x80 && (!kFold || text[i] != '-'); ++i) {
            run.Put<kFold>(ascii[text[i]]);
        }
        if constexpr (kFold) i = TakeFullWidthKana(text, i, size, fullWidthKana, run);
        if (i == start || i == size) break;
    }
    run.Close();
    return i;
}

// Puts one normalised byte; the caller keeps to the eleven.
void Put(unsigned char normalised, PreparedReading& out) {
    out.bytes[out.size++] = static_cast<char>(normalised);
    out.combining = static_cast<std::uint8_t>(out.combining + (kByteKinds[normalised] != kBeginsUnit));
}

// Adds one code page 932 byte, normalised; past the eleventh only the
// length matters.
void Emit(unsigned char byte, PreparedReading& out) {
    if (out.size > engine::kMaxMarkBytes) return;
    Put(kNormalised[byte], out);
}

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

void EmitCode(std::uint32_t code, PreparedReading& out) {
    const std::uint32_t count = (code >> 24) & 0x7u;
    for (std::uint32_t i = count; i-- > 0;) Emit(static_cast<unsigned char>(code >> (8 * i)), out);
}

// The slot of a character of the first plane: 0 not yet asked, else kKnown
// with the code page 932 bytes and their count (0: not representable). A
// character's code depends on nothing else, so every screen of the process
// shares the table; being static, it starts zero at no cost.
std::atomic<std::uint32_t>& KnownCode(char32_t codePoint) {
    static std::array<std::atomic<std::uint32_t>, kFirstPlaneEnd> codes{};
    return codes[codePoint];
}

}  // namespace

// A folded character's code page 932 bytes, normalised.
struct ReadingPreparer::Folded {
    // Whole: folding this one character gives more than it can hold here,
    // or joins it to its neighbour; the reading is folded whole then.
    enum class Kind : std::uint8_t { Untouched, Bytes, Whole };
    Kind kind = Kind::Untouched;
    bool standIn = false;  // some byte is a '?' standing in
    std::uint8_t size = 0;
    std::array<unsigned char, 12> bytes{};  // four codes of at most three bytes
};

ReadingPreparer::ReadingPreparer(bool fold)
    : fold_(fold), folded_(fold ? FoldTable() : nullptr), fullWidthKana_(fold ? FullWidthKanaTable() : nullptr) {}

// Folding a character depends on nothing but the character: the table is
// made once per process, on the first screen that folds.
const ReadingPreparer::Folded* ReadingPreparer::FoldTable() {
    static const std::array<Folded, kFoldSpan> table = [] {
        std::array<Folded, kFoldSpan> folded{};
        for (char32_t c = kKanaFirst; c <= kFullWidthLast; c = c == kKanaLast ? kFullWidthFirst : c + 1) {
            if (IsSoundless(c)) {
                folded[FoldIndex(c)].kind = Folded::Kind::Bytes;  // no bytes
                continue;
            }
            if (c > kKanaLast && !IsFullWidthLetterOrDigit(c)) continue;
            std::string utf8;
            utf8 += static_cast<char>(0xE0 | (c >> 12));
            utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
            folded[FoldIndex(c)] = FoldOf(platform::FoldToHalfWidth(utf8));
        }
        // Combining voicing marks join the kana before them.
        folded[FoldIndex(kCombiningVoicedMark)].kind = Folded::Kind::Whole;
        folded[FoldIndex(kCombiningSemiVoicedMark)].kind = Folded::Kind::Whole;
        return folded;
    }();
    return table.data();
}

// Made from the folding table, so both give a kana the same bytes.
const std::uint32_t* ReadingPreparer::FullWidthKanaTable() {
    static const std::array<std::uint32_t, kFullWidthKanaEntries> table = [] {
        std::array<std::uint32_t, kFullWidthKanaEntries> entries{};
        entries.fill(kNoCharacter);
        const Folded* folded = FoldTable();
        for (char32_t c = kKanaFirst; c <= kKanaLast; ++c) {
            const Folded& entry = folded[FoldIndex(c)];
            if (entry.kind != Folded::Kind::Bytes || entry.standIn || entry.size > 2) continue;
            std::uint32_t bytes = std::uint32_t{entry.size} << 24;
            for (std::size_t k = 0; k < entry.size; ++k) {
                bytes |= std::uint32_t{entry.bytes[k]} << (8 * k);
                if (kByteKinds[entry.bytes[k]] != kBeginsUnit) bytes += kCombiningBit;
            }
            entries[256 * (((c >> 6) & 0x3Fu) - 1) + (0x80 | (c & 0x3Fu))] = bytes;
        }
        return entries;
    }();
    return table.data();
}

ReadingPreparer::Folded ReadingPreparer::FoldOf(std::string_view halfWidth) {
    Folded entry;
    entry.kind = Folded::Kind::Bytes;
    const auto* text = reinterpret_cast<const unsigned char*>(halfWidth.data());
    std::size_t used = 0;
    for (std::size_t i = 0; i < halfWidth.size();) {
        char32_t codePoint = text[i];
        const std::size_t length = text[i] < 0x80 ? 1 : DecodeUtf8(text + i, halfWidth.size() - i, codePoint);
        if (length == 0 || used == kMostFoldedCodes) {
            entry.kind = Folded::Kind::Whole;
            return entry;
        }
        std::uint32_t code = CodeOf(codePoint, halfWidth.substr(i, length));
        if (code == kKnown) {
            entry.standIn = true;
            code = kStandInCode;
        }
        ++used;
        for (std::uint32_t b = (code >> 24) & 0x7u; b-- > 0;) {
            entry.bytes[entry.size++] = kNormalised[(code >> (8 * b)) & 0xFFu];
        }
        i += length;
    }
    return entry;
}

std::uint32_t ReadingPreparer::CodeOf(char32_t codePoint, std::string_view character) {
    const auto Compute = [&] {
        const platform::Cp932Conversion converted = platform::CheckedUtf8ToCp932(character);
        if (!converted.Whole() || converted.bytes.size() > 3) return kKnown;
        const std::string& bytes = converted.bytes;
        std::uint32_t code = kKnown | static_cast<std::uint32_t>(bytes.size()) << 24;
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            code |= std::uint32_t{static_cast<unsigned char>(bytes[i])} << (8 * (bytes.size() - 1 - i));
        }
        return code;
    };
    if (codePoint >= kFirstPlaneEnd) return Compute();
    std::atomic<std::uint32_t>& slot = KnownCode(codePoint);
    std::uint32_t code = slot.load(std::memory_order_relaxed);
    if (code == 0) {
        code = Compute();
        slot.store(code, std::memory_order_relaxed);
    }
    return code;
}

bool ReadingPreparer::Append(char32_t codePoint, std::string_view character, PreparedReading& out) const {
    // Whether a dash is the long-vowel mark depends on what stands before it.
    if (fold_ && IsLongVowelDash(codePoint)) return false;
    if (fold_ && IsSoundless(codePoint)) return true;
    if (fold_ && IsFolded(codePoint)) {
        const Folded& entry = folded_[FoldIndex(codePoint)];
        if (entry.kind == Folded::Kind::Whole) return false;
        if (entry.kind == Folded::Kind::Bytes) {
            EmitFolded(entry, out);
            return true;
        }
    }
    const std::uint32_t code = CodeOf(codePoint, character);
    if (code == kKnown) {
        out.text = engine::MarkText::WithStandIns;
        EmitCode(kStandInCode, out);
    } else {
        EmitCode(code, out);
    }
    return true;
}

void ReadingPreparer::EmitFolded(const Folded& entry, PreparedReading& out) {
    const std::size_t room = engine::kMaxMarkBytes + 1 - out.size;
    const std::size_t count = std::min<std::size_t>(entry.size, room);
    for (std::size_t k = 0; k < count; ++k) Put(entry.bytes[k], out);
    if (entry.standIn) out.text = engine::MarkText::WithStandIns;
}

// The common reading is put whole by its first run of half-width katakana
// or, when folding, of full-width kana; the rest goes out of the way.
template <bool kFold>
[[gnu::always_inline]] inline PreparedReading ReadingPreparer::PrepareAs(std::string_view utf8) const {
    PreparedReading out;
    CommonRun run(out);
    const auto* text = reinterpret_cast<const unsigned char*>(utf8.data());
    std::size_t i = TakeKana<kFold>(text, 0, std::min(utf8.size(), 3 * run.Room()), run);
    if constexpr (kFold) i = TakeFullWidthKana(text, i, utf8.size(), fullWidthKana_, run);
    run.Close();
    // Finished in place: one object returned on every path is built where
    // the caller keeps it, not copied there whole from bytes just put.
    if (i < utf8.size()) PrepareRest<kFold>(utf8, i, out);
    return out;
}

template <bool kFold>
void ReadingPreparer::PrepareRest(std::string_view utf8, std::size_t i, PreparedReading& out) const {
    const auto* text = reinterpret_cast<const unsigned char*>(utf8.data());
    const std::size_t size = utf8.size();
    i = TakeCommon<kFold>(text, i, size, fullWidthKana_, out);
    while (i < size && out.size <= engine::kMaxMarkBytes) {
        const std::size_t length = TakeOther<kFold>(utf8, i, out);
        if (length == 0) {
            out = PrepareWhole(utf8);
            return;
        }
        i = TakeCommon<kFold>(text, i + length, size, fullWidthKana_, out);
    }
    // A combining mark right after the cut, or after soundless characters
    // there, may join the character before it.
    if (kFold && i < size) {
        const std::string_view after = utf8.substr(i);
        if (StartsWithCombining(after.substr(SoundlessPrefixLength(after)))) out = PrepareWhole(utf8);
    }
}

template <bool kFold>
std::size_t ReadingPreparer::TakeOther(std::string_view utf8, std::size_t i, PreparedReading& out) const {
    const auto* text = reinterpret_cast<const unsigned char*>(utf8.data());
    const std::size_t size = utf8.size();
    const unsigned char lead = text[i];
    if (lead < 0x80) {
        if (kFold && lead == '-') return 0;
        const std::uint32_t entry = (kFold ? kFoldedAscii : kAscii)[lead];
        if (entry != kDropped) Put(static_cast<unsigned char>(entry), out);
        return 1;
    }
    // Everything folding touches takes three bytes led by EF or E3, which
    // need no check for overlong forms or surrogates.
    if (kFold && (lead == 0xEF || lead == 0xE3) && i + 2 < size && IsContinuation(text[i + 1]) &&
        IsContinuation(text[i + 2])) {
        const char32_t codePoint = (char32_t{lead} & 0x0Fu) << 12 | (char32_t{text[i + 1]} & 0x3Fu) << 6 |
                                   (char32_t{text[i + 2]} & 0x3Fu);
        if (IsFolded(codePoint)) {
            const Folded& entry = folded_[FoldIndex(codePoint)];
            if (entry.kind == Folded::Kind::Whole) return 0;
            if (entry.kind == Folded::Kind::Bytes) {
                EmitFolded(entry, out);
                return 3;
            }
        }
    }
    char32_t codePoint = 0;
    const std::size_t length = DecodeUtf8(text + i, size - i, codePoint);
    // Folding mends broken bytes its own way, and joins combining marks to
    // the kana before them: the whole reading goes through it then.
    if (kFold && (length == 0 || IsCombining(codePoint))) return 0;
    if (length == 0) {
        // One stand-in for each byte that begins no character.
        out.text = engine::MarkText::WithStandIns;
        Emit('?', out);
        return 1;
    }
    return Append(codePoint, utf8.substr(i, length), out) ? length : 0;
}

PreparedReading ReadingPreparer::Prepare(std::string_view utf8) const {
    return fold_ ? PrepareFolded(utf8) : PrepareAs<false>(utf8);
}

PreparedReading ReadingPreparer::PrepareFolded(std::string_view utf8) const { return PrepareAs<true>(utf8); }

PreparedReading ReadingPreparer::PrepareWhole(std::string_view utf8) const {
    const TypedMark typed = TypeMark(utf8, fold_);
    PreparedReading out;
    const std::size_t count = std::min(typed.mark.size(), out.bytes.size());
    for (std::size_t k = 0; k < count; ++k) Put(static_cast<unsigned char>(typed.mark[k]), out);
    out.text = typed.text;
    return out;
}

}  // namespace screen
