// The readings a written mark gives rise to, most natural first: each part
// read its own ways, the parts joined, then the parts that stand as names of
// their own alone.
#include "readings/mark_readings.h"

#include <algorithm>
#include <array>

#include "readings/code_points.h"
#include "readings/digit_readings.h"
#include "readings/english_reading.h"
#include "readings/kana_text.h"
#include "readings/letter_names.h"
#include "readings/mark_parts.h"
#include "readings/romaji_reading.h"

namespace readings {
namespace {

// Readings kept of each part before the parts are joined.
constexpr std::size_t kPartReadings = 2;
constexpr std::size_t kKanjiReadings = 3;
// Analyses of Japanese text looked at for its natural readings.
constexpr std::size_t kAnalysesLooked = 12;
constexpr std::size_t kEnglishReadings = 2;
// Readings of a word of a mark of several parts proposed for it alone.
constexpr std::size_t kAloneReadings = 2;
// Letters each half of a Latin word read as two needs to stand alone.
constexpr std::size_t kAloneLetters = 5;

struct PartReading {
    std::u32string kana;
    std::vector<ReadingSource> sources;
};

using PartReadings = std::vector<PartReading>;

// A part's readings as a whole, and those of its pieces that stand as names
// of their own, a reading each (白梅酒造: ハクバイ, シラウメ …, シュゾウ).
struct PartResult {
    PartReadings whole;
    PartReadings alone;
};

void Add(PartReadings& list, std::u32string kana, ReadingSource source) {
    if (kana.empty()) return;
    for (const PartReading& known : list) {
        if (known.kana == kana) return;
    }
    list.push_back({std::move(kana), {source}});
}

std::string Lower(std::u32string_view letters) {
    std::string word;
    for (char32_t c : letters) word += static_cast<char>(c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c);
    return word;
}

bool AllCapitals(std::u32string_view letters) {
    return std::all_of(letters.begin(), letters.end(), [](char32_t c) { return c >= U'A' && c <= U'Z'; });
}

// How many letters before the first vowel cannot begin a syllable, as
// three or more consonants other than the onsets English words begin with
// (str, spl, chr …): all of them but the last; 0 for a word that begins as
// words do.
std::size_t UnsaidOnset(std::string_view word) {
    const std::size_t vowel = word.find_first_of("aeiouy");
    if (vowel == std::string_view::npos || vowel < 3) return 0;
    static constexpr std::array<std::string_view, 12> kOnsets = {"spr", "spl", "str", "scr", "skr", "sch",
                                                                 "shr", "thr", "chr", "phr", "sph", "schr"};
    const std::string_view onset = word.substr(0, vowel);
    if (std::find(kOnsets.begin(), kOnsets.end(), onset) != kOnsets.end()) return 0;
    return vowel - 1;
}

// English where the dictionary knows the word; romaji-style always; letter
// names for a word of no vowel, a short one, or capitals the dictionary
// does not hold.
PartResult ReadLatin(std::u32string_view letters, ReadingDictionaries& dictionaries) {
    const std::string word = Lower(letters);
    PartResult result;
    PartReadings& list = result.whole;
    const bool hasVowel = word.find_first_of("aeiouy") != std::string::npos;
    if (word.size() == 1 || !hasVowel) {
        Add(list, SpellLetters(word), ReadingSource::LetterNames);
        return result;
    }
    EnglishReadings english;
    const PronouncingDictionary* pronunciations = dictionaries.Pronunciations();
    const LetterToSound* rules = dictionaries.SpellingRules();
    if (pronunciations != nullptr && rules != nullptr) {
        english = ReadEnglish(word, *pronunciations, *rules, kEnglishReadings);
    }
    // Three capitals are read letter by letter as a rule, before any word
    // the dictionary may hold of them (LEW: エルイイダブリュウ).
    const bool capitals = AllCapitals(letters);
    if (capitals && word.size() <= 3) {
        Add(list, SpellLetters(word), ReadingSource::LetterNames);
        Add(list, LongVowels(SpellLetters(word)), ReadingSource::LetterNames);
    }
    for (std::u32string& kana : english.kana) Add(list, std::move(kana), ReadingSource::English);
    Add(list, ReadRomaji(word), ReadingSource::RomajiStyle);
    if (capitals && !english.fromDictionary && word.size() <= 4) Add(list, SpellLetters(word), ReadingSource::LetterNames);
    // Capitals that begin with consonants no word begins with are spelt up
    // to the last of them, the rest read as romaji (BVLGARI: ビイブイエル + ガリ).
    const std::size_t spelt = capitals && !english.fromDictionary ? UnsaidOnset(word) : 0;
    if (spelt > 0) {
        Add(list, SpellLetters(word.substr(0, spelt)) + ReadRomaji(word.substr(spelt)), ReadingSource::LetterNames);
        list.back().sources.push_back(ReadingSource::RomajiStyle);
    }
    // The halves of a long word stand alone (chrysanthemum, bluesky); short
    // ones make one coined word (GOLDSTAR).
    if (english.halves.size() == 2 && std::min(english.cut, word.size() - english.cut) >= kAloneLetters) {
        for (std::u32string& half : english.halves) Add(result.alone, std::move(half), ReadingSource::English);
    }
    return result;
}

// Two digits as a number, then digit by digit; three or four digit by digit,
// a digit said thrice as its count, a run counted up from one as it is
// counted, then the other forms and the number (in English four digits
// only); longer ones digit by digit only. Each step in Japanese and in English, English first beside Latin
// letters, so that a mark gets both languages before the second form of
// either.
PartReadings ReadDigits(std::u32string_view text, bool englishFirst) {
    const std::string digits = Lower(text);
    PartReadings list;
    const auto both = [&](std::u32string japanese, std::u32string english) {
        if (englishFirst) std::swap(japanese, english);
        Add(list, std::move(japanese), englishFirst ? ReadingSource::EnglishDigits : ReadingSource::JapaneseDigits);
        Add(list, std::move(english), englishFirst ? ReadingSource::JapaneseDigits : ReadingSource::EnglishDigits);
    };
    const auto japanese = [&](std::u32string kana) { Add(list, std::move(kana), ReadingSource::JapaneseDigits); };
    if (digits.size() < 3) {
        both(JapaneseNumber(digits), EnglishNumber(digits));
        japanese(JapaneseNumberSpelt(digits));
        // Two digits one by one are said short (12: イチニ).
        const std::u32string shortForm = JapaneseDigitByDigitShort(digits);
        both(shortForm.empty() ? JapaneseDigitByDigit(digits) : shortForm, EnglishDigitByDigit(digits));
    } else {
        both(JapaneseDigitByDigit(digits), EnglishDigitByDigit(digits));
    }
    for (std::u32string& kana : EnglishRepeatedDigit(digits)) Add(list, std::move(kana), ReadingSource::EnglishDigits);
    if (digits.size() >= 3) {
        japanese(JapaneseCount(digits));
        japanese(JapaneseDigitByDigitShort(digits));
    }
    japanese(JapaneseDigitByDigitOlder(digits));
    if (digits.size() >= 3) {
        // Three digits are not said as a number in English (123 is ワンツースリー,
        // not ワンハンドレッドトゥエンティースリー); four are, as a year.
        both(JapaneseNumber(digits), digits.size() == 4 ? EnglishNumber(digits) : U"");
        japanese(JapaneseNumberSpelt(digits));
    }
    return list;
}

std::u32string Joined(const std::vector<ReadWord>& words) {
    std::u32string whole;
    for (const ReadWord& word : words) whole += word.kana;
    return whole;
}

// The words' readings each with its long vowels, joined: a vowel is drawn
// long within a word, not across two (シロ + ウメ stays シロウメ).
std::u32string JoinedLong(const std::vector<ReadWord>& words) {
    std::u32string whole;
    for (const ReadWord& word : words) whole += LongVowels(word.kana);
    return whole;
}

// Whether an analysis is of two words that each stand as a name of their
// own (スーパー and ライオン, 白梅 and 酒造; not イイ and ナ).
bool TwoWords(const std::vector<ReadWord>& words) {
    return words.size() == 2 && words[0].kana.size() >= 3 && words[1].kana.size() >= 3;
}

// Every reading of the parts before joined with every reading of the next,
// ranked by the sum of their places, the best kMaxReadings kept; of a mark
// of several parts, each part's best `each`.
PartReadings Join(const std::vector<PartReadings>& parts, std::size_t each) {
    struct Ranked {
        PartReading reading;
        std::size_t rank = 0;
    };
    std::vector<Ranked> joined = {Ranked{}};
    if (parts.size() == 1) each = kMaxReadings;
    for (const PartReadings& part : parts) {
        if (part.empty()) continue;
        // Of readings of one rank, those that keep the later parts' best
        // come first: a mark's last word is most often the plainest.
        std::vector<Ranked> next;
        for (std::size_t i = 0; i < part.size() && i < each; ++i) {
            for (const Ranked& before : joined) {
                Ranked made = before;
                made.reading.kana += part[i].kana;
                made.reading.sources.insert(made.reading.sources.end(), part[i].sources.begin(),
                                            part[i].sources.end());
                made.rank += i;
                next.push_back(std::move(made));
            }
        }
        std::stable_sort(next.begin(), next.end(), [](const Ranked& a, const Ranked& b) { return a.rank < b.rank; });
        if (next.size() > kMaxReadings * 2) next.resize(kMaxReadings * 2);
        joined = std::move(next);
    }
    PartReadings readings;
    for (Ranked& ranked : joined) {
        if (!ranked.reading.kana.empty()) readings.push_back(std::move(ranked.reading));
    }
    return readings;
}

void AddAll(PartReadings& list, const PartReadings& more) {
    for (const PartReading& reading : more) {
        if (std::none_of(list.begin(), list.end(), [&](const PartReading& known) { return known.kana == reading.kana; })) {
            list.push_back(reading);
        }
    }
}

// Whether an analysis reads a word by its characters, each a common noun
// read in one or two kana as characters most often are (白梅: シロ + ウメ;
// not 大阪: ダイ + バン, 酒造: サケ + ミヤツコ).
bool ByCharacters(const std::vector<ReadWord>& analysis) {
    return std::all_of(analysis.begin(), analysis.end(), [](const ReadWord& piece) {
        return piece.commonNoun && DecodeUtf8(piece.written).size() == 1 && piece.kana.size() <= 2;
    });
}

// The natural readings of Japanese text, at most kKanjiReadings: the best
// analysis, then the others that read it as one word of the dictionary or
// by its characters.
std::vector<std::vector<ReadWord>> NaturalAnalyses(const std::string& written, const JapaneseReader& reader) {
    std::vector<std::vector<ReadWord>> kept;
    for (auto& analysis : reader.Read(written, kAnalysesLooked)) {
        if (kept.size() == kKanjiReadings) break;
        if (kept.empty() || analysis.size() == 1 || ByCharacters(analysis)) kept.push_back(std::move(analysis));
    }
    return kept;
}

// Two words each read its own ways (as one word of the dictionary, or by
// its characters) and joined, the best with its long vowels after; each
// word's readings alone.
PartResult ReadTwoWords(const std::vector<ReadWord>& words, const JapaneseReader& reader) {
    PartResult result;
    std::vector<PartReadings> each;
    for (const ReadWord& word : words) {
        PartReadings readings;
        Add(readings, word.kana, ReadingSource::Dictionary);
        for (const auto& analysis : NaturalAnalyses(word.written, reader)) {
            Add(readings, Joined(analysis), ReadingSource::Dictionary);
        }
        AddAll(result.alone, readings);
        each.push_back(std::move(readings));
    }
    result.whole = Join(each, kKanjiReadings);
    Add(result.whole, JoinedLong(words), ReadingSource::LongVowel);
    return result;
}

// Kanji through the dictionary: its best readings, the best with its long
// vowels written as the office writes them (オオサカ: オーサカ), then the
// other readings' long vowels; a mark of two words each word its own ways.
PartResult ReadKanji(const MarkPart& part, const JapaneseReader& reader) {
    const auto analyses = NaturalAnalyses(EncodeUtf8(part.written), reader);
    if (!analyses.empty() && TwoWords(analyses[0])) return ReadTwoWords(analyses[0], reader);
    PartResult result;
    PartReadings& list = result.whole;
    for (std::size_t i = 0; i < analyses.size(); ++i) {
        Add(list, Joined(analyses[i]), ReadingSource::Dictionary);
        if (i == 0) Add(list, JoinedLong(analyses[0]), ReadingSource::LongVowel);
    }
    for (const auto& analysis : analyses) Add(list, JoinedLong(analysis), ReadingSource::LongVowel);
    return result;
}

// Kana as written and with its long vowels; of a mark of two words (where
// the dictionary is at hand to tell them), each word alone.
PartResult ReadKana(const MarkPart& part, ReadingDictionaries& dictionaries) {
    const std::u32string& text = part.text;
    PartResult result;
    Add(result.whole, text, ReadingSource::AsWritten);
    Add(result.whole, LongVowels(text), ReadingSource::LongVowel);
    if (const JapaneseReader* reader = dictionaries.Japanese(false)) {
        const auto analyses = reader->Read(EncodeUtf8(part.written), 1);
        if (!analyses.empty() && TwoWords(analyses[0]) && Joined(analyses[0]) == text) {
            for (const ReadWord& word : analyses[0]) Add(result.alone, word.kana, ReadingSource::AsWritten);
        }
    }
    return result;
}

PartResult ReadJapanese(const MarkPart& part, ReadingDictionaries& dictionaries, std::string& unread) {
    if (!part.hasKanji) return ReadKana(part, dictionaries);
    PartResult result;
    if (const JapaneseReader* reader = dictionaries.Japanese(true)) result = ReadKanji(part, *reader);
    if (result.whole.empty()) unread += EncodeUtf8(part.text);
    return result;
}

}  // namespace

std::string_view ProblemText(MarkProblem problem) {
    switch (problem) {
        case MarkProblem::Empty: return "the mark is empty";
        case MarkProblem::NothingRead: return "nothing in the mark can be read (no letters, kana, kanji or digits)";
        case MarkProblem::TooLong: return "the mark is longer than 100 characters";
        case MarkProblem::None: break;
    }
    return "";
}

std::string ReadingKey(std::string_view kana) {
    std::string key(kana);
    const std::string smallTsu = "\xEF\xBD\xAF";  // ｯ
    const std::string tsu = "\xEF\xBE\x82";       // ﾂ
    for (std::size_t at = key.find(smallTsu); at != std::string::npos; at = key.find(smallTsu, at)) {
        key.replace(at, smallTsu.size(), tsu);
    }
    return key;
}

namespace {

// The readings of one tier of a mark, whether it is kana alone, and
// whether it holds kanji.
struct TierReadings {
    PartReadings readings;
    bool kanaOnly = true;
    bool hasKanji = false;
};

// Whether a part of a mark of several stands as a name of its own: a word,
// not digits or letters spelt by name (PolarisIP: Polaris, not IP).
bool StandsAlone(const MarkPart& part, const PartReadings& readings) {
    if (part.kind == PartKind::Digits || readings.empty() || readings.front().sources.empty() ||
        part.text.size() < 3) {
        return false;
    }
    return readings.front().sources.front() != ReadingSource::LetterNames;
}

TierReadings ReadTier(std::string_view tier, ReadingDictionaries& dictionaries, std::string& unread) {
    const MarkParts cut = CutMark(tier);
    unread += EncodeUtf8(cut.unread);
    const bool hasLatin = std::any_of(cut.parts.begin(), cut.parts.end(),
                                      [](const MarkPart& part) { return part.kind == PartKind::Latin; });
    TierReadings result;
    std::vector<PartReadings> parts;
    PartReadings alone;
    for (const MarkPart& part : cut.parts) {
        result.kanaOnly = result.kanaOnly && part.kind == PartKind::Japanese && !part.hasKanji;
        result.hasKanji = result.hasKanji || part.hasKanji;
        PartResult read;
        switch (part.kind) {
            case PartKind::Japanese: read = ReadJapanese(part, dictionaries, unread); break;
            case PartKind::Latin: read = ReadLatin(part.text, dictionaries); break;
            case PartKind::Digits: read.whole = ReadDigits(part.text, hasLatin); break;
        }
        if (cut.parts.size() > 1 && StandsAlone(part, read.whole)) {
            const auto end = read.whole.begin() + static_cast<std::ptrdiff_t>(std::min(read.whole.size(), kAloneReadings));
            AddAll(alone, PartReadings(read.whole.begin(), end));
        }
        AddAll(alone, read.alone);
        parts.push_back(std::move(read.whole));
    }
    // The readings of the whole first, leaving room for the pieces alone.
    result.readings = Join(parts, kPartReadings);
    const std::size_t room = kMaxReadings - std::min(alone.size(), kMaxReadings / 2);
    if (result.readings.size() > room) result.readings.resize(room);
    AddAll(result.readings, alone);
    return result;
}

// A mark of two tiers (a word and its reading beside it) is written with a
// backslash between them, as the office's search data writes it.
std::vector<std::string_view> Tiers(std::string_view mark) {
    std::vector<std::string_view> tiers;
    const std::string_view fullWidth = "\xEF\xBC\xBC";  // ＼
    std::size_t start = 0;
    for (std::size_t i = 0; i <= mark.size(); ++i) {
        const bool end = i == mark.size();
        const bool fullWidthAt = !end && mark.substr(i, fullWidth.size()) == fullWidth;
        if (!end && mark[i] != '\\' && !fullWidthAt) continue;
        tiers.push_back(mark.substr(start, i - start));
        if (fullWidthAt) i += fullWidth.size() - 1;
        start = i + 1;
    }
    return tiers;
}

}  // namespace

MarkReadings ProposeReadings(std::string_view mark, ReadingDictionaries& dictionaries) {
    MarkReadings result;
    const std::u32string characters = DecodeUtf8(mark);
    if (characters.size() > kMaxMarkCharacters) {
        result.problem = MarkProblem::TooLong;
        return result;
    }
    const bool blank = std::all_of(characters.begin(), characters.end(),
                                   [](char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; });
    if (blank) {
        result.problem = MarkProblem::Empty;
        return result;
    }
    // A tier of kana tells how the mark is read: beside it a tier of kanji
    // gives its most natural reading only, one of letters or digits none
    // (Buono!\ボーノ is read ボーノ, not ブオノ).
    std::vector<TierReadings> tiers;
    for (std::string_view tier : Tiers(mark)) tiers.push_back(ReadTier(tier, dictionaries, result.unread));
    std::stable_partition(tiers.begin(), tiers.end(), [](const TierReadings& tier) { return tier.kanaOnly; });
    const bool kanaTier = std::any_of(tiers.begin(), tiers.end(), [](const TierReadings& tier) {
        return tier.kanaOnly && !tier.readings.empty();
    });
    std::vector<std::string> keys;
    for (const TierReadings& tier : tiers) {
        std::size_t most = tier.readings.size();
        if (kanaTier && !tier.kanaOnly) most = std::min<std::size_t>(most, tier.hasKanji ? 1 : 0);
        for (std::size_t i = 0; i < most; ++i) {
            const PartReading& reading = tier.readings[i];
            if (result.readings.size() == kMaxReadings) break;
            std::string kana = JudgedKana(reading.kana);
            std::string key = ReadingKey(kana);
            if (std::find(keys.begin(), keys.end(), key) != keys.end()) continue;
            keys.push_back(std::move(key));
            result.readings.push_back({std::move(kana), SourcesText(reading.sources)});
        }
    }
    if (result.readings.empty()) result.problem = MarkProblem::NothingRead;
    return result;
}

}  // namespace readings
