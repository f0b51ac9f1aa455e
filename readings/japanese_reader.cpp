// Kanji and kana read through MeCab with the IPA dictionary, both found where
// Debian installs them and loaded when first asked for, so that a program
// that reads no kanji starts without them.
#include "readings/japanese_reader.h"

#include <dlfcn.h>
#include <mecab.h>

#include <algorithm>
#include <optional>

#include "readings/code_points.h"
#include "readings/kana_text.h"

namespace readings {

// MeCab's C interface, reached through the library loaded at run time.
struct JapaneseReader::Library {
    void* handle = nullptr;
    mecab_t* tagger = nullptr;
    decltype(&mecab_destroy) destroy = nullptr;
    decltype(&mecab_nbest_init2) nbestInit = nullptr;
    decltype(&mecab_nbest_next_tostr) nbestNext = nullptr;

    ~Library() {
        if (tagger != nullptr) destroy(tagger);
        if (handle != nullptr) dlclose(handle);
    }
};

namespace {

// How many analyses are looked at for distinct readings.
constexpr int kAnalyses = 12;

// Each word as written, its reading and its part of speech, each followed
// by a tab; a word the dictionary does not know is read as written with '?'
// after it. The text read holds no tab: blanks end a part of a mark.
constexpr const char* kFormat =
    " --node-format=%m\\t%f[7]\\t%f[0],%f[1]\\t --unk-format=%m\\t%m?\\t?\\t --eos-format=\\n";

constexpr std::string_view kCommonNoun = "名詞,一般";

template <typename Function>
bool Bind(void* handle, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(handle, name));
    return function != nullptr;
}

// The words of one analysis with their katakana, or nothing when a word in
// it has no reading.
std::optional<std::vector<ReadWord>> AnalysisWords(std::string_view line) {
    std::vector<ReadWord> words;
    std::size_t start = 0;
    const auto field = [&] {
        std::size_t end = line.find('\t', start);
        if (end == std::string_view::npos) end = line.size();
        const std::string_view text = line.substr(start, end - start);
        start = end + 1;
        return text;
    };
    while (start < line.size()) {
        const std::string_view written = field();
        std::string_view reading = field();
        const bool commonNoun = field() == kCommonNoun;
        if (written.empty()) continue;
        if (!reading.empty() && reading.back() == '?') reading.remove_suffix(1);
        const std::u32string katakana = ToKatakana(DecodeUtf8(reading));
        if (katakana.empty()) return std::nullopt;
        for (char32_t c : katakana) {
            if (!IsKana(c)) return std::nullopt;  // a kanji, or a word read as '*'
        }
        words.push_back({std::string(written), katakana, commonNoun});
    }
    return words;
}

}  // namespace

JapaneseReader::JapaneseReader(std::unique_ptr<Library> library) : library_(std::move(library)) {}
JapaneseReader::~JapaneseReader() = default;

std::unique_ptr<JapaneseReader> JapaneseReader::Open(const std::string& library, const std::string& dictionaryDirectory,
                                                     std::string& problem) {
    auto loaded = std::make_unique<Library>();
    loaded->handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (loaded->handle == nullptr) {
        problem = "cannot load " + library;
        return nullptr;
    }
    decltype(&mecab_new2) create = nullptr;
    if (!Bind(loaded->handle, "mecab_new2", create) || !Bind(loaded->handle, "mecab_destroy", loaded->destroy) ||
        !Bind(loaded->handle, "mecab_nbest_init2", loaded->nbestInit) ||
        !Bind(loaded->handle, "mecab_nbest_next_tostr", loaded->nbestNext)) {
        problem = library + " is not the MeCab library";
        return nullptr;
    }
    // No settings file: the dictionary is named here, and -r names an empty one.
    const std::string arguments = "-r /dev/null -l 1 -d " + dictionaryDirectory + kFormat;
    loaded->tagger = create(arguments.c_str());
    if (loaded->tagger == nullptr) {
        problem = "cannot open the dictionary in " + dictionaryDirectory;
        return nullptr;
    }
    return std::unique_ptr<JapaneseReader>(new JapaneseReader(std::move(loaded)));
}

std::vector<std::vector<ReadWord>> JapaneseReader::Read(std::string_view utf8, std::size_t most) const {
    std::vector<std::vector<ReadWord>> readings;
    std::vector<std::u32string> seen;
    if (utf8.empty() || !library_->nbestInit(library_->tagger, utf8.data(), utf8.size())) return readings;
    for (int analysis = 0; analysis < kAnalyses && readings.size() < most; ++analysis) {
        const char* line = library_->nbestNext(library_->tagger);
        if (line == nullptr) break;
        std::string_view text(line);
        while (!text.empty() && text.back() == '\n') text.remove_suffix(1);
        auto words = AnalysisWords(text);
        if (!words || words->empty()) continue;
        std::u32string whole;
        for (const ReadWord& word : *words) whole += word.kana;
        if (std::find(seen.begin(), seen.end(), whole) != seen.end()) continue;
        seen.push_back(std::move(whole));
        readings.push_back(std::move(*words));
    }
    return readings;
}

}  // namespace readings
