// A screen's settings as a matter keeps them: named pairs that tell whether
// two runs were screened alike, read back into a job for a re-run, and said
// in words for the client's report.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "matter/matter_records.h"
#include "screen/screen_job.h"

namespace matter {

// The settings of `job` that change what a screen finds: folding, padding,
// parts, which marks are kept, the goods and the register's layout; with
// `allMarks`, that a register database was screened for all its marks, the
// ended ones too, not only those considered. Not the candidates (kept
// apart), the threads or how the report is written.
MatterSettings SettingsOf(const screen::ScreenJob& job, bool allMarks = false);

// Whether the matter screens all the marks of a register database.
bool ScreensAllMarks(const MatterSettings& settings);

// The job that the settings describe, without candidates; what is wrong
// when the file holds settings this version cannot read.
std::variant<screen::ScreenJob, std::string> JobOf(const MatterSettings& settings);

// The first setting in which `given` differs from `kept`, by its name, or
// nothing when the two screen alike.
std::optional<std::string> SettingsDifference(const MatterSettings& kept, const MatterSettings& given);

// The conditions in the report's words: 称呼の長さの違いを0で補う, 類似群 30A01, …
std::vector<std::string> ConditionsInWords(const MatterSettings& settings);

}  // namespace matter
