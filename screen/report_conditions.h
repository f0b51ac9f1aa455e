// The conditions of a screen in words, as the report states them, from the options given.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "screen/report_language.h"
#include "screen/screen_settings.h"

namespace screen {

// A screen's options as vorud takes them, name and value ("--fold" and "",
// "--top" and "20").
using ScreenOptions = std::vector<std::pair<std::string, std::string>>;

// What a screen was given beside its settings, values as typed: --top's
// count, --candidates' file ("" when the names were typed), the options of
// the register's layout and goods in vorud's order (--input, --encoding,
// --header, the columns, --group), --written and --status.
struct GivenScreenOptions {
    std::optional<std::string> top;
    std::optional<std::string> candidates;
    ScreenOptions layout;
    bool written = false;
    std::optional<std::string> status;
};

// The options a screen with `settings` and `given` was run with, in the
// order vorud declares them. vorud's report and the window's both take their
// conditions from it, so that the same screen is said alike in both.
ScreenOptions OptionsOfScreen(const ScreenSettings& settings, const GivenScreenOptions& given);

// The options as given (name and value, "--fold" and "", "--group" and
// "25A01,35K03"), each said in words: 全角を半角に変換, 長さの違いを0で補う,
// 類似群コード 25A01,35K03 に限る, ...; those that change nothing a reader
// weighs (where the tables are, the output's form, the threads) are left
// out, and an option this list does not know is given as written. Joined
// by the list separator; empty when nothing is left.
std::string ConditionsText(const std::vector<std::pair<std::string, std::string>>& options,
                           ReportLanguage language);

}  // namespace screen
