// English readings of a Latin-letter word in katakana: from the
// pronunciation dictionary, as two words it holds (SUN + RISE, or one half
// itself two: CHRYSANTHEMUM + BLUE SKY), or by the spelling rules for a word
// it does not hold.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "readings/letter_to_sound.h"
#include "readings/pronouncing_dictionary.h"

namespace readings {

struct EnglishReadings {
    std::vector<std::u32string> kana;  // most usual first, no two alike
    bool fromDictionary = false;       // false: by the spelling rules
    // Of a word read as two, each half's reading (BLUESKY: ブルー, スカイ),
    // and the letters before the cut.
    std::vector<std::u32string> halves;
    std::size_t cut = 0;
};

// The readings of a lower-case word, at most `most`.
EnglishReadings ReadEnglish(std::string_view word, const PronouncingDictionary& dictionary,
                            const LetterToSound& rules, std::size_t most);

// The dictionary's phones with each vowel given the letters it was spelt
// with, when the word's groups of vowel letters match its vowels one to one
// (a silent final e aside); the phones unchanged otherwise. An unstressed
// vowel before a final -le is dropped (apple: アップル).
Pronunciation WithSpelling(std::string_view word, Pronunciation phones);

}  // namespace readings
