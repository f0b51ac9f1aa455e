// English phones in katakana, by the conventions loanwords are written with.
#include "readings/phone_kana.h"

#include <array>
#include <string_view>

namespace readings {
namespace {

// A consonant's kana before each vowel, in the order ア イ ウ エ オ.
struct OnsetRow {
    std::string_view consonant;
    std::array<std::u32string_view, 5> kana;
};

constexpr std::array<OnsetRow, 24> kOnsets = {{
    {"", {U"ア", U"イ", U"ウ", U"エ", U"オ"}},
    {"k", {U"カ", U"キ", U"ク", U"ケ", U"コ"}},
    {"g", {U"ガ", U"ギ", U"グ", U"ゲ", U"ゴ"}},
    {"s", {U"サ", U"シ", U"ス", U"セ", U"ソ"}},
    {"z", {U"ザ", U"ジ", U"ズ", U"ゼ", U"ゾ"}},
    {"t", {U"タ", U"ティ", U"トゥ", U"テ", U"ト"}},
    {"d", {U"ダ", U"ディ", U"ドゥ", U"デ", U"ド"}},
    {"n", {U"ナ", U"ニ", U"ヌ", U"ネ", U"ノ"}},
    {"hh", {U"ハ", U"ヒ", U"フ", U"ヘ", U"ホ"}},
    {"b", {U"バ", U"ビ", U"ブ", U"ベ", U"ボ"}},
    {"p", {U"パ", U"ピ", U"プ", U"ペ", U"ポ"}},
    {"m", {U"マ", U"ミ", U"ム", U"メ", U"モ"}},
    {"y", {U"ヤ", U"イ", U"ユ", U"イェ", U"ヨ"}},
    {"r", {U"ラ", U"リ", U"ル", U"レ", U"ロ"}},
    {"l", {U"ラ", U"リ", U"ル", U"レ", U"ロ"}},
    {"w", {U"ワ", U"ウィ", U"ウ", U"ウェ", U"ウォ"}},
    {"f", {U"ファ", U"フィ", U"フ", U"フェ", U"フォ"}},
    {"v", {U"バ", U"ビ", U"ブ", U"ベ", U"ボ"}},
    {"sh", {U"シャ", U"シ", U"シュ", U"シェ", U"ショ"}},
    {"zh", {U"ジャ", U"ジ", U"ジュ", U"ジェ", U"ジョ"}},
    {"ch", {U"チャ", U"チ", U"チュ", U"チェ", U"チョ"}},
    {"jh", {U"ジャ", U"ジ", U"ジュ", U"ジェ", U"ジョ"}},
    {"th", {U"サ", U"シ", U"ス", U"セ", U"ソ"}},
    {"dh", {U"ザ", U"ジ", U"ズ", U"ゼ", U"ゾ"}},
}};

const OnsetRow& Onset(std::string_view consonant) {
    for (const OnsetRow& row : kOnsets) {
        if (row.consonant == consonant) return row;
    }
    return kOnsets[0];
}

bool Is(const Pronunciation& phones, std::size_t i, std::string_view name) {
    return i < phones.size() && phones[i].name == name;
}

bool VowelAt(const Pronunciation& phones, std::size_t i) {
    return i < phones.size() && IsVowelPhone(phones[i].name);
}

// The column (0 ア … 4 オ) a vowel phone is heard in.
std::size_t Column(const Phone& vowel) {
    const std::string& v = vowel.name;
    if (v == "ih" || v == "iy") return 1;
    if (v == "uh" || v == "uw") return 2;
    if (v == "eh" || v == "ey") return 3;
    if (v == "ao" || v == "ow" || v == "oy") return 4;
    if (v == "aa" && vowel.letter == 'o') return 4;
    if (v == "ax") {
        switch (vowel.letter) {
            case 'e': return 3;
            case 'i': case 'y': return 1;
            case 'o': return 4;
            default: return 0;
        }
    }
    return 0;
}

// What follows a vowel's first kana: a long mark, the second vowel of a
// diphthong, or nothing.
std::u32string_view Tail(const Pronunciation& phones, std::size_t i) {
    const std::string& v = phones[i].name;
    const bool last = i + 1 == phones.size();
    // au before er is written with ワー (flower: フラワー).
    if (v == "aw") return Is(phones, i + 1, "er") ? U"" : U"ウ";
    if (v == "ay" || v == "oy") return U"イ";
    if (v == "er" || v == "ow" || v == "uw") return U"ー";
    // The open a spelt a is heard long (スワーブ, ファーザー); spelt o it is short (ホット).
    if (v == "aa" && phones[i].letter == 'a') return U"ー";
    if (v == "ey") return last || VowelAt(phones, i + 1) ? U"イ" : U"ー";
    if (v == "iy") return last || phones[i].stress > 0 ? U"ー" : U"";
    if (v == "ao") {
        const bool open = last || VowelAt(phones, i + 1) || Is(phones, i + 1, "r") || Is(phones, i + 1, "l");
        return open ? U"ー" : U"";
    }
    return U"";
}

bool IsShortVowel(const Phone& vowel) {
    const std::string& v = vowel.name;
    return v == "ae" || v == "eh" || v == "ih" || v == "ah" || v == "uh" || (v == "aa" && vowel.letter == 'o');
}

// Whether a stop after a short vowel is heard doubled (バッグ, アップル): after
// a stressed vowel, or at the end of the word.
bool Doubles(const Pronunciation& phones, std::size_t i) {
    static constexpr std::array<std::string_view, 8> kStops = {"p", "t", "k", "ch", "sh", "d", "g", "jh"};
    bool stop = false;
    for (std::string_view s : kStops) stop = stop || phones[i].name == s;
    if (!stop || i == 0 || !IsShortVowel(phones[i - 1])) return false;
    const bool final = i + 1 == phones.size() ||
                       (i + 2 == phones.size() && (Is(phones, i + 1, "s") || Is(phones, i + 1, "z")));
    return phones[i - 1].stress > 0 || final;
}

// A consonant with no vowel after it.
std::u32string_view Coda(const Pronunciation& phones, std::size_t i) {
    const std::string& c = phones[i].name;
    if (c == "t" || c == "d") return c == "t" ? U"ト" : U"ド";
    if (c == "n") return U"ン";
    if (c == "m") return Is(phones, i + 1, "p") || Is(phones, i + 1, "b") || Is(phones, i + 1, "m") ? U"ン" : U"ム";
    if (c == "ng") return Is(phones, i + 1, "k") || Is(phones, i + 1, "g") ? U"ン" : U"ング";
    if (c == "ch") return U"チ";
    if (c == "jh") return U"ジ";
    if (c == "sh") return U"シュ";
    if (c == "zh") return U"ジュ";
    if (c == "y") return U"イ";
    return Onset(c).kana[2];
}

// The kana of a consonant, y and a vowel together (ヒュ, ミュ, テュ).
std::u32string Palatal(std::string_view consonant, std::size_t column) {
    static constexpr std::array<std::u32string_view, 5> kSmall = {U"ャ", U"", U"ュ", U"ェ", U"ョ"};
    if (consonant == "sh" || consonant == "ch" || consonant == "jh" || consonant == "zh") {
        return std::u32string(Onset(consonant).kana[column]);
    }
    if (consonant == "t") return std::u32string(U"テ") + std::u32string(kSmall[column]);
    if (consonant == "d") return std::u32string(U"デ") + std::u32string(kSmall[column]);
    std::u32string kana(Onset(consonant).kana[1]);
    if (column != 1) kana += kSmall[column];
    return kana;
}

// r after a vowel: the vowel drawn long (スター, コーナー) or an ア after it
// (エア, ビア, ファイア).
void AfterVowelR(const Pronunciation& phones, std::size_t i, std::u32string& out) {
    const std::string& v = phones[i - 1].name;
    const bool lengthens = v == "aa" || v == "ao" || v == "ow" || v == "ax" || v == "er" || v == "ah";
    if (!lengthens) {
        out += U"ア";
    } else if (out.empty() || out.back() != U'ー') {
        out += U"ー";
    }
}

}  // namespace

std::u32string PhonesToKana(const Pronunciation& phones) {
    std::u32string out;
    std::size_t i = 0;
    const auto syllable = [&](std::string_view consonant, std::size_t vowelAt, bool palatal) {
        const Phone& vowel = phones[vowelAt];
        if (vowel.letter == kNoLetter && vowel.name == "ax") {
            return false;  // a vowel the spelling does not hold: the consonant stands alone
        }
        const std::size_t column = Column(vowel);
        if (palatal) {
            out += Palatal(consonant, column);
        } else if ((consonant == "k" || consonant == "g") && vowel.name == "ae" && vowel.stress > 0) {
            out += consonant == "k" ? U"キャ" : U"ギャ";
        } else {
            out += Onset(consonant).kana[column];
        }
        out += Tail(phones, vowelAt);
        return true;
    };
    while (i < phones.size()) {
        const std::string& name = phones[i].name;
        if (IsVowelPhone(name)) {
            syllable(name == "er" && i > 0 && Is(phones, i - 1, "aw") ? "w" : "", i, false);
            ++i;
            continue;
        }
        if (VowelAt(phones, i + 1) && syllable(name, i + 1, false)) {
            i += 2;
            continue;
        }
        if (name != "y" && name != "w" && Is(phones, i + 1, "y") && VowelAt(phones, i + 2) &&
            syllable(name, i + 2, true)) {
            i += 3;
            continue;
        }
        if (name == "r" && i > 0 && IsVowelPhone(phones[i - 1].name)) {
            AfterVowelR(phones, i, out);
        } else if ((name == "t" && Is(phones, i + 1, "s")) || (name == "d" && Is(phones, i + 1, "z"))) {
            if (Doubles(phones, i)) out += U"ッ";
            out += name == "t" ? U"ツ" : U"ズ";
            ++i;
        } else {
            if (Doubles(phones, i)) out += U"ッ";
            out += Coda(phones, i);
        }
        ++i;
    }
    return out;
}

}  // namespace readings
