// Latin letters read as romaji, in katakana: URBAN ウルバン, Lapul ラプル.
#pragma once

#include <string>
#include <string_view>

namespace readings {

// The romaji-style reading of a lower-case word: a consonant and the vowel
// after it as one kana, a consonant without a vowel with ウ (ト, ド after t,
// d), n before a consonant as ン, a doubled stop as ッ; c, q, x, v, l and
// th, ph read as their nearest romaji; a v between consonants read as u.
std::u32string ReadRomaji(std::string_view word);

}  // namespace readings
