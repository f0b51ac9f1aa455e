// Writes the width folding's table at build time from ICU's transliteration,
// so that folding needs no ICU when the program runs: what every character
// the folding can change becomes, and what a kana joined by a following
// combining voicing mark becomes where that differs from folding the two
// apart (ゝ with U+3099 is ヾ, not ヽﾞ).
#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

namespace {

struct Range {
    UChar32 first;
    UChar32 last;
};

// Hiragana, katakana and the voicing marks; the full-width digits to
// letters. Only the digits and letters of the second range are folded:
// full-width punctuation keeps its form.
constexpr Range kKana = {0x3041, 0x30FF};
constexpr Range kFullWidth = {0xFF10, 0xFF5A};
constexpr const char* kTransliteration =
    "[\\u3041-\\u30FF\\uFF10-\\uFF19\\uFF21-\\uFF3A\\uFF41-\\uFF5A]; "
    "Hiragana-Katakana; Fullwidth-Halfwidth";
constexpr UChar32 kCombiningMarks[] = {0x3099, 0x309A};

std::string Fold(icu::Transliterator& transliterator, icu::UnicodeString text) {
    transliterator.transliterate(text);
    std::string utf8;
    text.toUTF8String(utf8);
    return utf8;
}

std::string CLiteral(const std::string& bytes) {
    std::string literal = "\"";
    char hex[5];
    for (const char byte : bytes) {
        std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned>(static_cast<unsigned char>(byte)));
        literal += hex;
    }
    return literal + "\"";
}

void WriteRange(std::ofstream& out, icu::Transliterator& transliterator, const char* name,
                const Range& range) {
    out << "constexpr UChar32 " << name << "First = " << range.first << ";\n";
    out << "constexpr UChar32 " << name << "Last = " << range.last << ";\n";
    out << "constexpr std::string_view " << name << "Folds[] = {\n";
    for (UChar32 c = range.first; c <= range.last; ++c) {
        out << "    " << CLiteral(Fold(transliterator, icu::UnicodeString(c))) << ",\n";
    }
    out << "};\n";
}

void WriteJoinedFolds(std::ofstream& out, icu::Transliterator& transliterator) {
    out << "constexpr JoinedFold kJoinedFolds[] = {\n";
    for (const Range& range : {kKana, kFullWidth}) {
        for (UChar32 base = range.first; base <= range.last; ++base) {
            for (const UChar32 mark : kCombiningMarks) {
                const std::string joined =
                    Fold(transliterator, icu::UnicodeString(base).append(mark));
                const std::string apart = Fold(transliterator, icu::UnicodeString(base)) +
                                          Fold(transliterator, icu::UnicodeString(mark));
                if (joined == apart) continue;
                out << "    {" << base << ", " << mark << ", " << CLiteral(joined) << "},\n";
            }
        }
    }
    out << "};\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: generate-width-folds OUTPUT\n");
        return 64;
    }
    UErrorCode status = U_ZERO_ERROR;
    UParseError parseError;
    const std::unique_ptr<icu::Transliterator> transliterator(icu::Transliterator::createInstance(
        kTransliteration, UTRANS_FORWARD, parseError, status));
    if (U_FAILURE(status) || !transliterator) {
        std::fprintf(stderr, "generate-width-folds: ICU's kana and width transliterators are not available\n");
        return 69;
    }
    std::ofstream out(argv[1], std::ios::trunc);
    out << "// Generated from ICU's transliteration by generate-width-folds; not edited by hand.\n";
    WriteRange(out, *transliterator, "kKana", kKana);
    WriteRange(out, *transliterator, "kFullWidth", kFullWidth);
    WriteJoinedFolds(out, *transliterator);
    out.close();
    if (!out) {
        std::fprintf(stderr, "generate-width-folds: cannot write %s\n", argv[1]);
        return 73;
    }
    return 0;
}
