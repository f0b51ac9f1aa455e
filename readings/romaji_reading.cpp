// Latin letters read as romaji, in katakana: URBAN ウルバン, Lapul ラプル.
#include "readings/romaji_reading.h"

#include <array>

namespace readings {
namespace {

struct RomajiRow {
    std::string_view consonant;
    std::array<std::u32string_view, 5> kana;  // before a i u e o
    std::u32string_view alone;                // with no vowel after it
};

constexpr std::array<RomajiRow, 27> kRows = {{
    {"", {U"ア", U"イ", U"ウ", U"エ", U"オ"}, U""},
    {"k", {U"カ", U"キ", U"ク", U"ケ", U"コ"}, U"ク"},
    {"g", {U"ガ", U"ギ", U"グ", U"ゲ", U"ゴ"}, U"グ"},
    {"s", {U"サ", U"シ", U"ス", U"セ", U"ソ"}, U"ス"},
    {"z", {U"ザ", U"ジ", U"ズ", U"ゼ", U"ゾ"}, U"ズ"},
    {"t", {U"タ", U"チ", U"ツ", U"テ", U"ト"}, U"ト"},
    {"d", {U"ダ", U"ジ", U"ズ", U"デ", U"ド"}, U"ド"},
    {"n", {U"ナ", U"ニ", U"ヌ", U"ネ", U"ノ"}, U"ン"},
    {"h", {U"ハ", U"ヒ", U"フ", U"ヘ", U"ホ"}, U""},
    {"b", {U"バ", U"ビ", U"ブ", U"ベ", U"ボ"}, U"ブ"},
    {"p", {U"パ", U"ピ", U"プ", U"ペ", U"ポ"}, U"プ"},
    {"m", {U"マ", U"ミ", U"ム", U"メ", U"モ"}, U"ム"},
    {"y", {U"ヤ", U"イ", U"ユ", U"イエ", U"ヨ"}, U"イ"},
    {"r", {U"ラ", U"リ", U"ル", U"レ", U"ロ"}, U"ル"},
    {"l", {U"ラ", U"リ", U"ル", U"レ", U"ロ"}, U"ル"},
    {"w", {U"ワ", U"ウィ", U"ウ", U"ウェ", U"ウォ"}, U"ウ"},
    {"f", {U"ファ", U"フィ", U"フ", U"フェ", U"フォ"}, U"フ"},
    {"v", {U"バ", U"ビ", U"ブ", U"ベ", U"ボ"}, U"ブ"},
    {"j", {U"ジャ", U"ジ", U"ジュ", U"ジェ", U"ジョ"}, U"ジ"},
    {"c", {U"カ", U"シ", U"ク", U"セ", U"コ"}, U"ク"},
    {"q", {U"クア", U"クイ", U"ク", U"クエ", U"クオ"}, U"ク"},
    {"x", {U"クサ", U"クシ", U"クス", U"クセ", U"クソ"}, U"クス"},
    {"ch", {U"チャ", U"チ", U"チュ", U"チェ", U"チョ"}, U"チ"},
    {"sh", {U"シャ", U"シ", U"シュ", U"シェ", U"ショ"}, U"シュ"},
    {"ts", {U"ツァ", U"ツィ", U"ツ", U"ツェ", U"ツォ"}, U"ツ"},
    {"ph", {U"ファ", U"フィ", U"フ", U"フェ", U"フォ"}, U"フ"},
    {"th", {U"サ", U"シ", U"ス", U"セ", U"ソ"}, U"ス"},
}};

int VowelColumn(char c) {
    switch (c) {
        case 'a': return 0;
        case 'i': return 1;
        case 'u': return 2;
        case 'e': return 3;
        case 'o': return 4;
        default: return -1;
    }
}

// The consonant that begins at `i`: a two-letter one if the word has it.
const RomajiRow* ConsonantAt(std::string_view word, std::size_t i, std::size_t& length) {
    for (length = 2; length >= 1; --length) {
        if (i + length > word.size()) continue;
        const std::string_view letters = word.substr(i, length);
        for (const RomajiRow& row : kRows) {
            if (row.consonant == letters) return &row;
        }
    }
    length = 1;
    return nullptr;
}

bool IsVowelOrY(char c) { return VowelColumn(c) >= 0 || c == 'y'; }

// The word with each v that stands between consonants (or begins the word
// before one) read as the vowel u, as Latin inscriptions write it (BVLGARI:
// ブルガリ).
std::string VowelV(std::string_view word) {
    std::string letters(word);
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const bool between = (i == 0 || !IsVowelOrY(word[i - 1])) && i + 1 < word.size() && !IsVowelOrY(word[i + 1]);
        if (word[i] == 'v' && between) letters[i] = 'u';
    }
    return letters;
}

bool IsStop(char c) { return c == 'k' || c == 't' || c == 'p' || c == 's' || c == 'c' || c == 'g' || c == 'd' || c == 'b'; }

}  // namespace

std::u32string ReadRomaji(std::string_view written) {
    const std::string word = VowelV(written);
    std::u32string out;
    std::size_t i = 0;
    while (i < word.size()) {
        const int column = VowelColumn(word[i]);
        if (column >= 0) {
            out += kRows[0].kana[static_cast<std::size_t>(column)];
            ++i;
            continue;
        }
        // y with no vowel after it is read as i (lyric: リリク).
        if (word[i] == 'y' && (i + 1 == word.size() || VowelColumn(word[i + 1]) < 0)) {
            out += U"イ";
            ++i;
            continue;
        }
        const bool doubled = i + 1 < word.size() && (word[i + 1] == word[i] || (word[i] == 'c' && word[i + 1] == 'k'));
        if (doubled) {
            if (IsStop(word[i])) out += U"ッ";
            if (word[i] == 'n' || word[i] == 'm') out += U"ン";
            ++i;
            continue;
        }
        std::size_t length = 1;
        const RomajiRow* row = ConsonantAt(word, i, length);
        if (row == nullptr) {
            ++i;
            continue;
        }
        const std::size_t next = i + length;
        const int vowel = next < word.size() ? VowelColumn(word[next]) : -1;
        if (vowel >= 0) {
            out += row->kana[static_cast<std::size_t>(vowel)];
            i = next + 1;
            continue;
        }
        const bool nasalBeforeLip = row->consonant == "m" && next < word.size() &&
                                    (word[next] == 'b' || word[next] == 'p');
        out += nasalBeforeLip ? U"ン" : row->alone;
        i = next;
    }
    return out;
}

}  // namespace readings
