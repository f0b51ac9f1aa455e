// The conversion between UTF-8 and code page 932, both ways. The input is
// read once as code page 932 bytes and once as UTF-8.
//
// Valid code page 932 text is a byte string in which every character is a
// single byte 0x00..0x7F or 0xA1..0xDF, or a lead byte (0x81..0x9F,
// 0xE0..0xFC) with a trail byte that together form an assigned code. The code
// page assigns some characters twice: the NEC row 13 symbols 0x8790..0x8792,
// 0x8795..0x8797 and 0x879A..0x879C repeat row 2; the NEC-selected IBM
// extensions 0xED40..0xEEFC repeat the IBM extensions 0xFA40..0xFC4B; and the
// IBM codes 0xFA4A..0xFA54 and 0xFA58..0xFA5B repeat row 13 or row 2.
// Encoding gives one preferred code per character, never one of these 398
// duplicates. So "valid code page 932 text round-trips unchanged" means:
//   - as characters, always: decoding, encoding and decoding again gives the
//     same UTF-8 text as decoding once;
//   - as bytes, exactly where it holds no duplicate code: every character
//     comes back as the same bytes, and each duplicate code comes back as
//     its preferred twin, which decodes to the same character.
// The same holds from the UTF-8 side for every text code page 932 decodes
// to. Any other UTF-8 character becomes "?", but for nine that go one way to
// a look-alike (U+00A2, U+00A3, U+00A5, U+00AC, U+2014, U+2016, U+203E,
// U+2212, U+301C); each byte that is no UTF-8 becomes "?".
//
// Also promised on any input: decoding gives well-formed UTF-8, and reads
// the bytes character by character; encoding gives valid code page 932 text
// free of duplicate codes, one character for each UTF-8 character or stray
// byte, and that text encodes back to itself.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/cp932_text.h"
#include "tests/fuzz/require.h"
#include "tests/fuzz/utf8_pieces.h"

namespace {

using fuzzing::IsWellFormedUtf8;
using fuzzing::Require;
using fuzzing::Utf8Pieces;
using fuzzing::WellFormedLength;

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";  // U+FFFD

unsigned char ByteAt(std::string_view text, std::size_t i) {
    return static_cast<unsigned char>(text[i]);
}

bool IsLeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

bool IsDuplicateCode(std::string_view character) {
    if (character.size() != 2) return false;
    const unsigned code = static_cast<unsigned>(ByteAt(character, 0) << 8 | ByteAt(character, 1));
    const auto within = [code](unsigned first, unsigned last) {
        return code >= first && code <= last;
    };
    return within(0x8790, 0x8792) || within(0x8795, 0x8797) || within(0x879A, 0x879C) ||
           within(0xED40, 0xEEFC) || within(0xFA4A, 0xFA54) || within(0xFA58, 0xFA5B);
}

// The characters that encoding maps to a look-alike which decodes to
// another character.
bool IsOneWayLookAlike(std::string_view utf8, std::string_view cp932) {
    struct LookAlike {
        std::string_view utf8;
        std::string_view cp932;
    };
    static constexpr LookAlike kLookAlikes[] = {
        {"\u00A2", "\x81\x91"}, {"\u00A3", "\x81\x92"}, {"\u00A5", "\x5C"},
        {"\u00AC", "\x81\xCA"}, {"\u2014", "\x81\x5C"}, {"\u2016", "\x81\x61"},
        {"\u203E", "\x7E"},     {"\u2212", "\x81\x7C"}, {"\u301C", "\x81\x60"},
    };
    for (const LookAlike& lookAlike : kLookAlikes) {
        if (lookAlike.utf8 == utf8 && lookAlike.cp932 == cp932) return true;
    }
    return false;
}

// True when the piece decodes to one character.
bool IsCp932Character(std::string_view piece) {
    const std::string decoded = platform::Cp932ToUtf8(piece);
    return decoded != kReplacementCharacter && !decoded.empty() &&
           WellFormedLength(decoded) == decoded.size();
}

// The pieces decoding reads: a lead byte with the byte after it when the two
// form a character, any other byte alone.
std::vector<std::string_view> Cp932Pieces(std::string_view text) {
    std::vector<std::string_view> pieces;
    for (std::size_t at = 0; at < text.size();) {
        const bool pair = IsLeadByte(ByteAt(text, at)) && IsCp932Character(text.substr(at, 2));
        pieces.push_back(text.substr(at, pair ? 2 : 1));
        at += pieces.back().size();
    }
    return pieces;
}

void CheckDecoding(std::string_view cp932) {
    const std::string utf8 = platform::Cp932ToUtf8(cp932);
    Require(IsWellFormedUtf8(utf8), "decoding gives well-formed UTF-8");

    std::string decodedPiecewise;
    std::string encodedBack;
    bool valid = true;
    for (const std::string_view piece : Cp932Pieces(cp932)) {
        const std::string character = platform::Cp932ToUtf8(piece);
        decodedPiecewise += character;
        if (character == kReplacementCharacter) {
            valid = false;
            continue;
        }
        const std::string code = platform::Utf8ToCp932(character);
        encodedBack += code;
        Require(platform::Cp932ToUtf8(code) == character,
                "a code page 932 character comes back as the same character");
        Require((code != piece) == IsDuplicateCode(piece),
                "a code comes back as the same bytes unless it is a duplicate");
        Require(!IsDuplicateCode(code), "encoding never gives a duplicate code");
    }
    Require(decodedPiecewise == utf8, "decoding reads the bytes character by character");
    if (valid) {
        Require(platform::Utf8ToCp932(utf8) == encodedBack,
                "valid text comes back as its characters' preferred codes");
    }
}

void CheckEncoding(std::string_view utf8) {
    const std::string cp932 = platform::Utf8ToCp932(utf8);
    Require(platform::Cp932ToUtf8(cp932).find(kReplacementCharacter) == std::string::npos,
            "encoding gives valid code page 932 text");
    const std::vector<std::string_view> codes = Cp932Pieces(cp932);
    const std::vector<std::string_view> pieces = Utf8Pieces(utf8);
    Require(codes.size() == pieces.size(),
            "encoding gives one character for each UTF-8 character or stray byte");
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::string_view code = codes[i];
        Require(!IsDuplicateCode(code), "encoding never gives a duplicate code");
        if (WellFormedLength(pieces[i]) == 0) {
            Require(code == "?", "a stray byte becomes a question mark");
        } else if (platform::Cp932ToUtf8(code) != pieces[i]) {
            Require(code == "?" || IsOneWayLookAlike(pieces[i], code),
                    "a character comes back unchanged, as a look-alike or as a question mark");
        }
    }
    Require(platform::Utf8ToCp932(platform::Cp932ToUtf8(cp932)) == cp932,
            "encoded text encodes back to itself");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckDecoding(bytes);
    CheckEncoding(bytes);
    return 0;
}
