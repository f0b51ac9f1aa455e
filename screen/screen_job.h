// One screening run, from the register to each candidate's ranked marks: the
// steps every front end takes, in one place, so that none of them can be
// left outside the handling of its failures.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "screen/kept_record.h"
#include "screen/listed_marks.h"
#include "screen/register_details.h"
#include "screen/register_layout.h"
#include "screen/screen_counts.h"
#include "screen/screen_failure.h"
#include "screen/screen_observer.h"
#include "screen/screen_settings.h"

namespace engine {
class LoadedTables;
}  // namespace engine

namespace screen {

struct RegisterResults;
class RegisterSource;

// What a run asks for: how the register is laid out and the settings (the
// candidates, checked beforehand, and the options). The layout's syntax,
// encoding, header and columns are taken into the settings by the run.
struct ScreenJob {
    RegisterLayout layout;
    ScreenSettings settings;
};

// What a run gave. The results are there whenever some lines were judged,
// also when a failure stopped the run before the register's end (the
// results are then those of the lines before); `listed` holds, for each of
// the results' candidates, its marks ranked (the best `keepBest` when set).
// The results hold the screen's own stores of readings and marks: the front
// ends read them through the functions below.
struct ScreenOutcome {
    std::shared_ptr<const RegisterResults> results;
    std::vector<std::vector<ListedMark>> listed;
    std::optional<ScreenFailure> failure;
    std::optional<std::uint64_t> registerBytes;
    // Why a temporary file could not be written, when it could not: the
    // marks were then counted in memory, nothing was lost.
    std::string spillFailure;
    // The register's facts of the listed marks, when its header names the
    // registration number (a database's snapshot, vorud register export) and
    // it could be read again; the front end adds the data's date.
    std::optional<RegisterDetails> details;

    bool Incomplete() const { return failure && failure->kind == ScreenFailureKind::Cancelled; }
};

// What the front ends read of a run's results: the candidates screened,
// each one's counts and the number of marks its similar readings belong to,
// the register's marks, and a listed mark's reading.
std::size_t ScreenedCandidates(const RegisterResults& results);
const ScreenCounts& CountsOf(const RegisterResults& results, std::size_t candidate);
std::uint64_t SimilarMarksOf(const RegisterResults& results, std::size_t candidate);
std::uint64_t RegisterMarksOf(const RegisterResults& results);
KeptRecord RecordOf(const RegisterResults& results, std::size_t candidate, const ListedMark& mark);

// Screens `source` as the job asks and ranks each candidate's marks, with
// the settings' workers when they lend some. Never throws: every failure,
// memory and threads running out among them, comes back typed.
ScreenOutcome RunScreenJob(const ScreenJob& job, RegisterSource& source, const engine::LoadedTables& tables,
                           ScreenObserver* observer = nullptr);

// The same on the register file named (standard input for "" and "-"); a
// register that cannot be opened is the Unreadable failure.
ScreenOutcome RunScreenJob(const ScreenJob& job, const std::string& registerPath, const engine::LoadedTables& tables,
                           ScreenObserver* observer = nullptr);

}  // namespace screen
