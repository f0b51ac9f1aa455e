// The readings a written mark gives rise to, most natural first: each part
// read its own ways, the parts joined, then the parts that stand as names of
// their own alone.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "readings/reading_dictionaries.h"
#include "readings/reading_source.h"

namespace readings {

// Marks longer than this many characters are refused: no mark is, and
// reading one costs in proportion.
inline constexpr std::size_t kMaxMarkCharacters = 100;

// At most this many readings a mark: a practitioner screens every one.
inline constexpr std::size_t kMaxReadings = 8;

struct ProposedReading {
    std::string kana;    // half-width katakana, UTF-8, as the judge takes it
    std::string source;  // "dictionary", "letter names+digits in English" …

    bool operator==(const ProposedReading&) const = default;
};

enum class MarkProblem {
    None,
    Empty,        // nothing but blanks
    NothingRead,  // no letter, kana, kanji or digit that could be read
    TooLong,      // beyond kMaxMarkCharacters
};

struct MarkReadings {
    std::vector<ProposedReading> readings;
    MarkProblem problem = MarkProblem::None;
    // Characters left out of every reading (UTF-8): other scripts, kanji the
    // dictionary does not hold, parts whose dictionary is missing.
    std::string unread;
};

// What a problem tells the user ("the mark is empty").
std::string_view ProblemText(MarkProblem problem);

// The form two readings are told apart in, as the judge hears them: small ｯ
// as ﾂ. Readings of one key are proposed once.
std::string ReadingKey(std::string_view kana);

// The readings of a UTF-8 mark (invalid bytes are left out as unread).
MarkReadings ProposeReadings(std::string_view mark, ReadingDictionaries& dictionaries);

}  // namespace readings
