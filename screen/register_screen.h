// Screening a whole register: lines, workers, judgements and counts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "screen/tally/kept_readings.h"
#include "screen/tally/mark_tally.h"
#include "screen/judge/reading_judgement.h"
#include "screen/register_layout.h"
#include "screen/read/register_reader.h"
#include "screen/screen_counts.h"
#include "screen/screen_observer.h"
#include "screen/screen_settings.h"
#include "screen/similar_group.h"
#include "screen/skip_reason.h"

namespace engine {
class LoadedTables;
}  // namespace engine

namespace screen {

class RegisterSource;
class WorkerPool;

// One candidate's result: its counts, the readings kept (similar ones, all
// with keepAll, in register order) and the marks of the similar readings.
struct ScreenResult : ScreenCounts {
    KeptReadings readings;
    MarkTally similarMarks;
};

// What a screen gives: for every candidate its result, in the order of the
// candidates, and the register's marks (every line read, by its id).
struct RegisterResults {
    std::vector<ScreenResult> candidates;
    MarkTally marks;  // sealed
    std::uint64_t lines = 0;  // of the register, from the first, that the results cover: the header row too
    bool incomplete = false;  // stopped on request before the register's end
    std::optional<std::string> readFailure;  // why the register could not be read to its end
};

// Screens the register of `source` against the settings' candidates,
// reading every line once: a regular file piece by piece at offsets, by the
// workers that judge the pieces, anything else block by block, the next
// read while the workers judge the lines of the blocks before; each piece
// of lines is merged into the results in register order as soon as those
// before it are. Results come
// out in register order whatever the number of workers. A table failure, or
// under stopAtFirstSkip a line that some candidate cannot judge, stops the
// screen at the first such line; the counts are then those of the lines
// before it. A stop that the observer asked for gives the counts of the
// lines judged until then, marked incomplete; a register that cannot be
// read to its end gives those of the lines before the failure, with its
// reason. Throws what a worker threw (running out of memory, a temporary
// file that cannot be read back: SpillReadError), or std::system_error
// when the workers cannot be started; they are started here unless the
// settings lend them. Before it, the caller chooses the settings' columns
// with ChooseColumns (register_header.h) and checks the candidates and
// their tables (candidate_check.h), as vorud screen does.
RegisterResults Screen(RegisterSource& source, const ScreenSettings& settings, const engine::LoadedTables& tables,
                       ScreenObserver* observer = nullptr);

// The screen of a whole register held in memory: any bytes at all (invalid
// UTF-8, NUL bytes, enormous lines, CR LF, no final line break).
RegisterResults ScreenRegister(std::string_view registerBytes, const ScreenSettings& settings,
                               const engine::LoadedTables& tables);

}  // namespace screen
