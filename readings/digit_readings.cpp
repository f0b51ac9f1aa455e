// Digits read in Japanese and in English, digit by digit and as a number.
#include "readings/digit_readings.h"

#include <algorithm>
#include <array>

namespace readings {
namespace {

using Words = std::array<std::u32string_view, 10>;

constexpr Words kJapaneseDigits = {U"ゼロ", U"イチ", U"ニイ", U"サン", U"ヨン",
                                   U"ゴオ", U"ロク", U"ナナ", U"ハチ", U"キュウ"};
constexpr Words kJapaneseUnits = {U"", U"イチ", U"ニ", U"サン", U"ヨン", U"ゴ", U"ロク", U"ナナ", U"ハチ", U"キュー"};
constexpr Words kJapaneseTens = {U"", U"ジュー", U"ニジュー", U"サンジュー", U"ヨンジュー",
                                 U"ゴジュー", U"ロクジュー", U"ナナジュー", U"ハチジュー", U"キュージュー"};
constexpr Words kJapaneseHundreds = {U"", U"ヒャク", U"ニヒャク", U"サンビャク", U"ヨンヒャク",
                                     U"ゴヒャク", U"ロッピャク", U"ナナヒャク", U"ハッピャク", U"キューヒャク"};
constexpr Words kJapaneseThousands = {U"", U"セン", U"ニセン", U"サンゼン", U"ヨンセン",
                                      U"ゴセン", U"ロクセン", U"ナナセン", U"ハッセン", U"キューセン"};

constexpr Words kJapaneseShortDigits = {U"ゼロ", U"イチ", U"ニ", U"サン", U"ヨン",
                                        U"ゴ", U"ロク", U"ナナ", U"ハチ", U"キュウ"};
constexpr Words kJapaneseOlderDigits = {U"レイ", U"イチ", U"ニイ", U"サン", U"シ",
                                        U"ゴオ", U"ロク", U"シチ", U"ハチ", U"ク"};
constexpr Words kEnglishDigits = {U"ゼロ", U"ワン", U"ツー", U"スリー", U"フォー",
                                  U"ファイブ", U"シックス", U"セブン", U"エイト", U"ナイン"};
constexpr Words kEnglishTeens = {U"テン", U"イレブン", U"トゥエルブ", U"サーティーン", U"フォーティーン",
                                 U"フィフティーン", U"シックスティーン", U"セブンティーン", U"エイティーン",
                                 U"ナインティーン"};
constexpr Words kEnglishTens = {U"", U"", U"トゥエンティー", U"サーティー", U"フォーティー",
                                U"フィフティー", U"シックスティー", U"セブンティー", U"エイティー", U"ナインティー"};

std::size_t Digit(char c) { return static_cast<std::size_t>(c - '0'); }

bool Countable(std::string_view digits) {
    return !digits.empty() && digits.size() <= 4 && (digits.size() == 1 || digits[0] != '0');
}

std::u32string ByDigit(std::string_view digits, const Words& words) {
    std::u32string out;
    for (char c : digits) out += words[Digit(c)];
    return out;
}

// English for 1..99, "" for 0.
std::u32string EnglishBelowHundred(std::size_t n) {
    if (n == 0) return U"";
    if (n < 10) return std::u32string(kEnglishDigits[n]);
    if (n < 20) return std::u32string(kEnglishTeens[n - 10]);
    return std::u32string(kEnglishTens[n / 10]) + std::u32string(n % 10 ? kEnglishDigits[n % 10] : U"");
}

std::u32string EnglishBelowThousand(std::size_t n) {
    std::u32string out;
    if (n >= 100) out = std::u32string(kEnglishDigits[n / 100]) + U"ハンドレッド";
    return out + EnglishBelowHundred(n % 100);
}

}  // namespace

std::u32string JapaneseDigitByDigit(std::string_view digits) { return ByDigit(digits, kJapaneseDigits); }

std::u32string JapaneseNumber(std::string_view digits) {
    if (!Countable(digits)) return U"";
    if (digits == "0") return U"ゼロ";
    std::u32string out;
    const std::array<const Words*, 4> places = {&kJapaneseThousands, &kJapaneseHundreds, &kJapaneseTens,
                                                &kJapaneseUnits};
    const std::size_t first = 4 - digits.size();
    for (std::size_t i = 0; i < digits.size(); ++i) out += (*places[first + i])[Digit(digits[i])];
    return out;
}

std::u32string JapaneseDigitByDigitShort(std::string_view digits) {
    if (digits.find_first_of("25") == std::string_view::npos) return U"";
    return ByDigit(digits, kJapaneseShortDigits);
}

std::u32string JapaneseCount(std::string_view digits) {
    if (digits == "123") return U"イチニッサン";
    if (digits == "1234") return U"イチニッサンシ";
    return U"";
}

std::u32string JapaneseNumberSpelt(std::string_view digits) {
    std::u32string number = JapaneseNumber(digits);
    if (number.find(U'ー') == std::u32string::npos) return U"";
    // Its long vowels are all of the u column (ジュー, キュー).
    std::replace(number.begin(), number.end(), U'ー', U'ウ');
    return number;
}

std::u32string JapaneseDigitByDigitOlder(std::string_view digits) {
    if (digits.find_first_of("0479") == std::string_view::npos) return U"";
    return ByDigit(digits, kJapaneseOlderDigits);
}

std::vector<std::u32string> EnglishRepeatedDigit(std::string_view digits) {
    const bool repeated = (digits.size() == 2 || digits.size() == 3) &&
                          digits.find_first_not_of(digits[0]) == std::string_view::npos;
    if (!repeated) return {};
    const std::u32string digit(kEnglishDigits[Digit(digits[0])]);
    if (digits.size() == 2) return {U"ダブル" + digit};
    return {U"スリー" + digit, U"トリプル" + digit, U"サン" + digit};
}

std::u32string EnglishDigitByDigit(std::string_view digits) { return ByDigit(digits, kEnglishDigits); }

std::u32string EnglishNumber(std::string_view digits) {
    if (!Countable(digits)) return U"";
    std::size_t n = 0;
    for (char c : digits) n = n * 10 + Digit(c);
    if (n == 0) return U"ゼロ";
    if (n < 1000) return EnglishBelowThousand(n);
    const std::size_t high = n / 100;
    const std::size_t low = n % 100;
    // A year is said in pairs (nineteen eighty-four), but 2005 as two
    // thousand five.
    if (high % 10 != 0) {
        return EnglishBelowHundred(high) + (low == 0 ? std::u32string(U"ハンドレッド")
                                                     : (low < 10 ? U"オー" : U"") + EnglishBelowHundred(low));
    }
    return std::u32string(kEnglishDigits[n / 1000]) + U"サウザンド" + EnglishBelowThousand(n % 1000);
}

}  // namespace readings
