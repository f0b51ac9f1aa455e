// English readings of a Latin-letter word in katakana: from the
// pronunciation dictionary, as two words it holds (SUN + RISE), or by the
// spelling rules for a word it does not hold.
#include "readings/english_reading.h"

#include <algorithm>

#include "readings/phone_kana.h"

namespace readings {
namespace {

bool IsVowelLetter(std::string_view word, std::size_t i) {
    const char c = word[i];
    if (c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u') return true;
    // y is a vowel after a letter and before none (sky, lyric).
    return c == 'y' && i > 0 && (i + 1 == word.size() || !IsVowelLetter(word, i + 1));
}

// The letter a group of vowel letters is heard as: the last of io, ia, eo
// (-tion: ション) and of ua, ue (suave: u is the w), u for ou (famous), else
// the first.
char GroupLetter(std::string_view group) {
    if (group.size() >= 2 && (group[0] == 'i' || group[0] == 'e' || group[0] == 'u')) return group.back();
    if (group == "ou") return 'u';
    return group[0];
}

std::vector<std::string_view> VowelGroups(std::string_view word) {
    std::vector<std::string_view> groups;
    std::size_t i = 0;
    while (i < word.size()) {
        if (!IsVowelLetter(word, i)) {
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        while (end < word.size() && IsVowelLetter(word, end)) ++end;
        groups.push_back(word.substr(i, end - i));
        i = end;
    }
    return groups;
}

void AppendUnique(std::vector<std::u32string>& list, std::u32string kana) {
    if (!kana.empty() && std::find(list.begin(), list.end(), kana) == list.end()) list.push_back(std::move(kana));
}

// A final -or heard as its spelling says, オア (humor: ヒューモア), beside the
// dictionary's アー; nothing for a word of another ending.
Pronunciation SpeltOr(std::string_view word, Pronunciation phones) {
    const bool endsInOr = word.size() > 2 && word.substr(word.size() - 2) == "or";
    if (!endsInOr || phones.empty() || phones.back().name != "er") return {};
    phones.back() = Phone{"ax", 0, 'o'};
    phones.push_back(Phone{"ax", 0, 'a'});
    return phones;
}

std::vector<std::u32string> DictionaryKana(std::string_view word, const PronouncingDictionary& dictionary) {
    std::vector<std::u32string> kana;
    for (Pronunciation& phones : dictionary.Find(word)) {
        Pronunciation spelt = WithSpelling(word, std::move(phones));
        AppendUnique(kana, PhonesToKana(spelt));
        const Pronunciation spelling = SpeltOr(word, std::move(spelt));
        if (!spelling.empty()) AppendUnique(kana, PhonesToKana(spelling));
    }
    return kana;
}

// The best of the ways to cut a word in two halves of at least three
// letters that `reads` can each read: the cut with the longer shorter half.
template <typename Reads>
std::size_t BestCut(std::string_view word, Reads reads) {
    std::size_t best = 0;
    std::size_t bestShorter = 0;
    for (std::size_t cut = 3; cut + 3 <= word.size(); ++cut) {
        const std::size_t shorter = std::min(cut, word.size() - cut);
        if (shorter > bestShorter && reads(word.substr(0, cut)) && reads(word.substr(cut))) {
            best = cut;
            bestShorter = shorter;
        }
    }
    return best;
}

// The word as two words the dictionary holds, or failing that as one it
// holds and one it holds as two; the kana of each half, and where the cut is.
std::vector<std::u32string> CompoundHalves(std::string_view word, const PronouncingDictionary& dictionary,
                                           bool nested, std::size_t& cutAt) {
    const auto held = [&](std::string_view half) { return dictionary.Holds(half); };
    std::size_t cut = BestCut(word, held);
    if (cut == 0 && nested) {
        const auto readable = [&](std::string_view half) {
            return dictionary.Holds(half) || BestCut(half, held) != 0;
        };
        cut = BestCut(word, readable);
    }
    if (cut == 0) return {};
    std::vector<std::u32string> halves;
    for (std::string_view half : {word.substr(0, cut), word.substr(cut)}) {
        auto kana = DictionaryKana(half, dictionary);
        if (kana.empty()) {
            std::size_t innerCut = 0;
            const auto inner = CompoundHalves(half, dictionary, false, innerCut);
            if (inner.empty()) return {};
            kana = {inner[0] + inner[1]};
        }
        halves.push_back(std::move(kana.front()));
    }
    cutAt = cut;
    return halves;
}

}  // namespace

Pronunciation WithSpelling(std::string_view word, Pronunciation phones) {
    const bool silentLe = word.size() > 2 && word.substr(word.size() - 2) == "le" && phones.size() >= 2 &&
                          phones.back().name == "l" && phones[phones.size() - 2].name == "ax";
    if (silentLe) phones.erase(phones.end() - 2);
    std::vector<std::string_view> groups = VowelGroups(word);
    std::size_t vowels = 0;
    for (const Phone& phone : phones) {
        if (IsVowelPhone(phone.name)) ++vowels;
    }
    if (silentLe && !groups.empty() && groups.back() == "e") groups.pop_back();
    if (groups.size() == vowels + 1 && !groups.empty() && word.back() == 'e' && groups.back() == "e") {
        groups.pop_back();
    }
    if (groups.size() != vowels) return phones;
    std::size_t next = 0;
    for (Phone& phone : phones) {
        if (IsVowelPhone(phone.name)) phone.letter = GroupLetter(groups[next++]);
    }
    return phones;
}

EnglishReadings ReadEnglish(std::string_view word, const PronouncingDictionary& dictionary,
                            const LetterToSound& rules, std::size_t most) {
    EnglishReadings readings;
    readings.kana = DictionaryKana(word, dictionary);
    if (readings.kana.empty()) {
        readings.halves = CompoundHalves(word, dictionary, true, readings.cut);
        if (!readings.halves.empty()) readings.kana = {readings.halves[0] + readings.halves[1]};
    }
    readings.fromDictionary = !readings.kana.empty();
    if (readings.kana.empty()) AppendUnique(readings.kana, PhonesToKana(rules.Pronounce(word)));
    if (readings.kana.size() > most) readings.kana.resize(most);
    return readings;
}

}  // namespace readings
