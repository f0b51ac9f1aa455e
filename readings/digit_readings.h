// Digits read in Japanese and in English, digit by digit and as a number.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace readings {

// Digit by digit in Japanese, as a practitioner says them (123: イチニイサン).
std::u32string JapaneseDigitByDigit(std::string_view digits);

// Digit by digit with the short names of 2 and 5 (12: イチニ, 125:
// イチニゴ); empty when the digits have neither.
std::u32string JapaneseDigitByDigitShort(std::string_view digits);

// Three or four digits that count up from one, said as they are counted
// aloud (123: イチニッサン, 1234: イチニッサンシ); empty for other digits.
std::u32string JapaneseCount(std::string_view digits);

// Digit by digit with the older names of 4, 7, 9 and 0 (777: シチシチシチ);
// empty when the digits have none of them.
std::u32string JapaneseDigitByDigitOlder(std::string_view digits);

// A digit said two or three times as the count and the digit (777:
// スリーセブン, トリプルセブン, and the count in Japanese, サンセブン; 11:
// ダブルワン); none for other digits.
std::vector<std::u32string> EnglishRepeatedDigit(std::string_view digits);

// As a number in Japanese (123: ヒャクニジューサン); empty beyond four digits
// or with a leading zero.
std::u32string JapaneseNumber(std::string_view digits);

// The same with its long vowels spelt ウ, as the office also writes them (12:
// ジュウニ); empty when it has none.
std::u32string JapaneseNumberSpelt(std::string_view digits);

// Digit by digit in English (123: ワンツースリー).
std::u32string EnglishDigitByDigit(std::string_view digits);

// As a number in English, four digits as a year is said (1984:
// ナインティーンエイティーフォー; 48: フォーティーエイト); empty beyond four
// digits or with a leading zero.
std::u32string EnglishNumber(std::string_view digits);

}  // namespace readings
