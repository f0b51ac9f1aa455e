// Readable test row names and printed texts, kana romanised for the names.
#include "tests/support/row_name.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

#include "platform/text/cp932_text.h"

namespace testing_support {
namespace {

// U+FF61 … U+FF9F in order; the marks merge into the syllable before them.
constexpr std::array<std::string_view, 63> kHalfWidthKana = {
    "stop", "open", "close", "comma", "dot", "wo", "xa", "xi", "xu", "xe", "xo", "xya", "xyu",
    "xyo", "xtu", "_", "a", "i", "u", "e", "o", "ka", "ki", "ku", "ke", "ko", "sa", "si", "su",
    "se", "so", "ta", "ti", "tu", "te", "to", "na", "ni", "nu", "ne", "no", "ha", "hi", "hu",
    "he", "ho", "ma", "mi", "mu", "me", "mo", "ya", "yu", "yo", "ra", "ri", "ru", "re", "ro",
    "wa", "n", "v", "p"};
constexpr char32_t kFirstHalfWidth = 0xFF61;
constexpr char32_t kVoicedMark = 0xFF9E;
constexpr char32_t kSemiVoicedMark = 0xFF9F;

// The first `most` code points of valid UTF-8 without two-byte sequences;
// nothing otherwise. Megabyte rows are checked whole but not held whole.
std::optional<std::vector<char32_t>> DecodeUtf8(std::string_view bytes, std::size_t most) {
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        std::size_t length = lead < 0x80 ? 1 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
        if (length == 0 || i + length > bytes.size()) return std::nullopt;
        char32_t point = length == 1 ? lead : length == 3 ? (lead & 0x0Fu) : (lead & 0x07u);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            point = (point << 6) | (next & 0x3Fu);
        }
        if (points.size() < most) points.push_back(point);
        i += length;
    }
    return points;
}

std::vector<char32_t> CodePoints(std::string_view bytes, std::size_t most) {
    if (auto points = DecodeUtf8(bytes, most)) return *points;
    return DecodeUtf8(platform::Cp932ToUtf8(bytes), most).value_or(std::vector<char32_t>{});
}

std::string Hex(char prefix, std::uint32_t code) {
    char text[16];
    std::snprintf(text, sizeof text, "%c%X", prefix, code);
    return text;
}

// ｶ + ﾞ → ga, ﾊ + ﾟ → pa; a mark after anything else stays "v" or "p".
void AppendMark(std::string& name, char32_t mark) {
    static constexpr std::string_view kPlain = "ksth";
    static constexpr std::string_view kVoiced = "gzdb";
    const bool voiced = mark == kVoicedMark;
    if (name.size() >= 2 && name.back() >= 'a' && name.back() <= 'z') {
        const std::size_t consonant = name.size() - 2;
        const auto at = kPlain.find(name[consonant]);
        if (voiced && at != std::string_view::npos) {
            name[consonant] = kVoiced[at];
            return;
        }
        if (!voiced && name[consonant] == 'h') {
            name[consonant] = 'p';
            return;
        }
    }
    if (voiced && name == "u") {
        name = "vu";
        return;
    }
    name += voiced ? "v" : "p";
}

}  // namespace

std::string ShownText(std::string_view bytes) {
    if (DecodeUtf8(bytes, 0)) return std::string(bytes);
    return platform::Cp932ToUtf8(bytes);
}

std::string RowName(std::string_view bytes) {
    if (bytes.empty()) return "empty";
    // Long texts are cut, with their length kept so that rows stay apart.
    // Any two code points add at least one letter, so the cut is known
    // from the first points: megabyte rows stay cheap to name.
    constexpr std::size_t kLongest = 32;
    std::string name;
    for (const char32_t point : CodePoints(bytes, 2 * (kLongest + 1))) {
        if (point == kVoicedMark || point == kSemiVoicedMark) {
            AppendMark(name, point);
        } else if (point >= kFirstHalfWidth && point < kFirstHalfWidth + kHalfWidthKana.size()) {
            name += kHalfWidthKana[point - kFirstHalfWidth];
        } else if ((point >= '0' && point <= '9') || (point >= 'A' && point <= 'Z') ||
                   (point >= 'a' && point <= 'z')) {
            name += static_cast<char>(point);
        } else if (point == ' ') {
            name += '_';
        } else {
            name += Hex(point < 0x80 ? 'x' : 'U', point);
        }
    }
    if (name.size() > kLongest) name = name.substr(0, 24) + "_" + std::to_string(bytes.size()) + "bytes";
    return name;
}

std::string PairName(std::string_view first, std::string_view second) {
    return RowName(first) + "_vs_" + RowName(second);
}

void PrintText(std::string_view bytes, std::ostream* os) {
    *os << '"';
    for (const char byte : ShownText(bytes)) {
        if (static_cast<unsigned char>(byte) < 0x20) {
            *os << Hex('\\', static_cast<unsigned char>(byte)).insert(1, "x");
        } else {
            *os << byte;
        }
    }
    *os << '"';
}

}  // namespace testing_support
