// The settings of a matter's screen, named, read back and said in words.
#include "matter/matter_settings.h"

#include <algorithm>

namespace matter {
namespace {

constexpr const char* kYes = "yes";
constexpr const char* kNo = "no";

std::string YesNo(bool value) { return value ? kYes : kNo; }

std::string ColumnText(const std::optional<screen::ColumnChoice>& choice) {
    if (!choice) return {};
    return choice->name.empty() ? std::to_string(choice->position) : choice->name;
}

std::string GroupsText(const std::optional<screen::GroupFilter>& groups) {
    std::string text;
    if (!groups) return text;
    for (const screen::SimilarGroup& group : groups->Wanted()) {
        if (!text.empty()) text += ' ';
        text += screen::GroupText(group);
    }
    return text;
}

const std::string* Value(const MatterSettings& settings, std::string_view name) {
    const auto found = std::find_if(settings.begin(), settings.end(), [&](const auto& pair) { return pair.first == name; });
    return found == settings.end() ? nullptr : &found->second;
}

std::string ValueOr(const MatterSettings& settings, std::string_view name) {
    const std::string* value = Value(settings, name);
    return value ? *value : std::string();
}

}  // namespace

MatterSettings SettingsOf(const screen::ScreenJob& job, bool allMarks) {
    const screen::ScreenSettings& settings = job.settings;
    const screen::RegisterLayout& layout = job.layout;
    MatterSettings named{
        {"fold", YesNo(settings.fold)},
        {"pad", YesNo(settings.pad)},
        {"parts", YesNo(settings.parts)},
        {"listed", settings.keepAll ? "all" : "similar"},
        {"top", settings.keepBest ? std::to_string(*settings.keepBest) : std::string()},
        {"groups", GroupsText(settings.groups)},
        {"syntax", layout.syntax == screen::FieldSyntax::Csv ? "csv" : "tsv"},
        {"encoding", layout.encoding == screen::TextEncoding::Cp932 ? "cp932" : "utf8"},
        {"header", YesNo(layout.header)},
        {"id-column", ColumnText(layout.id)},
        {"reading-column", ColumnText(layout.reading)},
        {"groups-column", ColumnText(layout.groups)},
    };
    // Only when all: the matters made before this setting screened the
    // marks considered, and compare with the runs that do.
    if (allMarks) named.emplace_back("marks", "all");
    return named;
}

bool ScreensAllMarks(const MatterSettings& settings) { return ValueOr(settings, "marks") == "all"; }

std::variant<screen::ScreenJob, std::string> JobOf(const MatterSettings& settings) {
    screen::ScreenJob job;
    for (const char* name : {"fold", "pad", "parts", "listed", "syntax", "encoding", "header"}) {
        if (!Value(settings, name)) return std::string("the setting '") + name + "' is missing";
    }
    job.settings.fold = ValueOr(settings, "fold") == kYes;
    job.settings.pad = ValueOr(settings, "pad") == kYes;
    job.settings.parts = ValueOr(settings, "parts") == kYes;
    job.settings.keepAll = ValueOr(settings, "listed") == "all";
    if (const std::string top = ValueOr(settings, "top"); !top.empty()) {
        if (top.find_first_not_of("0123456789") != std::string::npos || top.size() > 18) {
            return "the setting 'top' is no count: " + top;
        }
        job.settings.keepBest = static_cast<std::size_t>(std::stoull(top));
    }
    if (const std::string groups = ValueOr(settings, "groups"); !groups.empty()) {
        auto parsed = screen::ParseGroupList(groups);
        if (auto* bad = std::get_if<std::string>(&parsed)) return "the setting 'groups' holds no code: " + *bad;
        job.settings.groups = screen::GroupFilter(std::get<std::vector<screen::SimilarGroup>>(parsed));
    }
    job.layout.syntax = ValueOr(settings, "syntax") == "csv" ? screen::FieldSyntax::Csv : screen::FieldSyntax::Tsv;
    job.layout.encoding =
        ValueOr(settings, "encoding") == "cp932" ? screen::TextEncoding::Cp932 : screen::TextEncoding::Utf8;
    job.layout.header = ValueOr(settings, "header") == kYes;
    job.layout.id = screen::ParseColumnChoice(ValueOr(settings, "id-column"));
    job.layout.reading = screen::ParseColumnChoice(ValueOr(settings, "reading-column"));
    job.layout.groups = screen::ParseColumnChoice(ValueOr(settings, "groups-column"));
    return job;
}

std::optional<std::string> SettingsDifference(const MatterSettings& kept, const MatterSettings& given) {
    for (const auto& [name, value] : kept) {
        if (ValueOr(given, name) != value) return name;
    }
    for (const auto& [name, value] : given) {
        if (!Value(kept, name)) return name;
    }
    return std::nullopt;
}

std::vector<std::string> ConditionsInWords(const MatterSettings& settings) {
    std::vector<std::string> words;
    const auto yes = [&](const char* name) { return ValueOr(settings, name) == kYes; };
    words.push_back(yes("fold") ? "かな・全角英字を半角に畳んで判断" : "かな・全角英字は畳まずに判断");
    words.push_back(yes("pad") ? "称呼の長さの違いを0で補う" : "称呼の長さの違いは補わない");
    words.push_back(yes("parts") ? "結合商標の3音以上の部分も判断" : "称呼の全体のみを判断");
    std::string listed = ValueOr(settings, "listed") == "all" ? "判断した全ての商標を挙げる" : "類似する商標を挙げる";
    if (const std::string top = ValueOr(settings, "top"); !top.empty()) listed += " (上位 " + top + " 件)";
    words.push_back(listed);
    const std::string groups = ValueOr(settings, "groups");
    words.push_back(groups.empty() ? "全ての商品・役務の商標" : "類似群 " + groups + " の商標");
    if (ScreensAllMarks(settings)) words.push_back("登録簿データベースの全ての商標 (消滅したものも)");
    std::string layout = ValueOr(settings, "syntax") == "csv" ? "登録簿は CSV" : "登録簿は TSV";
    layout += ValueOr(settings, "encoding") == "cp932" ? "・シフトJIS" : "・UTF-8";
    if (yes("header")) layout += "・見出し行あり";
    words.push_back(layout);
    const std::pair<const char*, const char*> columns[] = {
        {"id-column", "番号の列 "}, {"reading-column", "称呼の列 "}, {"groups-column", "類似群の列 "}};
    for (const auto& [name, label] : columns) {
        if (const std::string column = ValueOr(settings, name); !column.empty()) words.push_back(label + column);
    }
    return words;
}

}  // namespace matter
