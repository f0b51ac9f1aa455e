// Saying a screen's options in words.
#include "screen/report_conditions.h"

#include <optional>
#include <string_view>

namespace screen {
namespace {

// How an option reads: the words before its value and after it; an option
// with no words is left out.
struct OptionWords {
    std::string_view name;
    std::string_view english;
    std::string_view japanese;
    std::string_view englishAfter = "";
    std::string_view japaneseAfter = "";
};

constexpr OptionWords kOptions[] = {
    {"--fold", "full-width folded to half-width, soundless characters dropped", "全角を半角に変換（音のない記号は除く）"},
    {"--pad", "lengths that differ by one or two units padded with 0", "長さの違い（1〜2音）を0で補う"},
    {"--whole", "whole readings only, no parts judged", "称呼の全体のみ判断（一部は判断しない）"},
    {"--all", "every judged mark listed", "判断したすべての商標を表示"},
    {"--top", "the best ", "上位 ", " marks listed", " 件を表示"},
    {"--group", "only marks of the similar groups ", "類似群コード ", "", " の商標に限る"},
    {"--candidates", "candidates from ", "候補の一覧: "},
    {"--input", "register read as ", "登録簿の形式: "},
    {"--encoding", "register in ", "文字コード: "},
    {"--header", "first line names the columns", "1 行目は見出し"},
    {"--id-column", "id column ", "番号の列: "},
    {"--reading-column", "reading column ", "称呼の列: "},
    {"--groups-column", "similar-group column ", "類似群コードの列: "},
    {"--strict", "stopped at the first line not judged", "判断できない行で中止"},
    {"incomplete", "stopped before the register's end: ", "登録簿の途中で中止: "},
};

// Options that change nothing a reader of the report weighs.
constexpr std::string_view kUnstated[] = {"-C",     "--directory", "--format", "--lang",     "--excel", "-j",
                                          "--jobs", "--verbose",   "--output", "-o"};

std::optional<OptionWords> WordsOf(std::string_view name) {
    for (const OptionWords& words : kOptions) {
        if (words.name == name) return words;
    }
    return std::nullopt;
}

bool Unstated(std::string_view name) {
    for (const std::string_view unstated : kUnstated) {
        if (unstated == name) return true;
    }
    return false;
}

// A value as a reader knows it: the encoding's and the syntax's names.
std::string ValueText(std::string_view name, std::string_view value, ReportLanguage language) {
    if (name == "--encoding" && value == "cp932") {
        return language == ReportLanguage::English ? "code page 932" : "シフトJIS（CP932）";
    }
    if (name == "--encoding" && (value == "utf8" || value == "utf-8")) return "UTF-8";
    if (name == "--input") return value == "csv" ? "CSV" : value == "tsv" ? "TSV" : std::string(value);
    return std::string(value);
}

}  // namespace

ScreenOptions OptionsOfScreen(const ScreenSettings& settings, const GivenScreenOptions& given) {
    ScreenOptions options;
    if (settings.fold) options.emplace_back("--fold", "");
    if (settings.pad) options.emplace_back("--pad", "");
    if (settings.keepAll) options.emplace_back("--all", "");
    if (!settings.parts) options.emplace_back("--whole", "");
    if (given.top) options.emplace_back("--top", *given.top);
    if (given.candidates) options.emplace_back("--candidates", *given.candidates);
    options.insert(options.end(), given.layout.begin(), given.layout.end());
    if (given.written) options.emplace_back("--written", "");
    if (settings.stopAtFirstSkip) options.emplace_back("--strict", "");
    if (given.status) options.emplace_back("--status", *given.status);
    return options;
}

std::string ConditionsText(const std::vector<std::pair<std::string, std::string>>& options,
                           ReportLanguage language) {
    const bool english = language == ReportLanguage::English;
    std::string text;
    for (const auto& [name, value] : options) {
        if (Unstated(name)) continue;
        std::string said;
        if (const std::optional<OptionWords> words = WordsOf(name)) {
            said = english ? words->english : words->japanese;
            said += ValueText(name, value, language);
            said += english ? words->englishAfter : words->japaneseAfter;
        } else {
            said = name + (value.empty() ? "" : " " + value);
        }
        if (!text.empty()) text += english ? "; " : "、";
        text += said;
    }
    return text;
}

}  // namespace screen
