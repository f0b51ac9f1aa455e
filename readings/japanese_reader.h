// Kanji and kana read through MeCab with the IPA dictionary, both found where
// Debian installs them and loaded when first asked for, so that a program
// that reads no kanji starts without them.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace readings {

// A word of an analysis: as written, its reading in full-width katakana,
// and whether the dictionary holds it as a common noun (名詞,一般).
struct ReadWord {
    std::string written;
    std::u32string kana;
    bool commonNoun = false;
};

class JapaneseReader {
public:
    // The reader over the IPA dictionary in `dictionaryDirectory`, through
    // the MeCab library `library`; null when either cannot be loaded, with
    // what went wrong in `problem`.
    static std::unique_ptr<JapaneseReader> Open(const std::string& library, const std::string& dictionaryDirectory,
                                                std::string& problem);
    ~JapaneseReader();
    JapaneseReader(const JapaneseReader&) = delete;
    JapaneseReader& operator=(const JapaneseReader&) = delete;

    // The distinct readings of Japanese text, at most `most`, from the best
    // analyses on, each as its words; an analysis with a word the dictionary
    // cannot read (a kanji it does not hold) gives none.
    std::vector<std::vector<ReadWord>> Read(std::string_view utf8, std::size_t most) const;

private:
    struct Library;
    explicit JapaneseReader(std::unique_ptr<Library> library);
    std::unique_ptr<Library> library_;
};

}  // namespace readings
