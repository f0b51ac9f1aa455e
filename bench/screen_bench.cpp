// Readings per second through `vorud screen`'s work on a generated register
// of a million plausible readings: from the register's bytes to the ranked,
// formatted results, on one core and on all, with and without folding and
// padding. The tables are the shipped ones when data/ holds them (or those
// in $RUZOV_TABLE_DIR), otherwise sample tables laid out like real ones.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <ostream>
#include <streambuf>
#include <thread>

#include "screen/register_screen.h"
#include "screen/line_report.h"
#include "screen/listed_marks.h"
#include "engine/coefficient_lookup.h"
#include "engine/loaded_tables.h"
#include "tests/support/sample_tables.h"
#include "tools/register_generator.h"

namespace {

constexpr std::uint64_t kReadings = 1000000;
constexpr const char* kCandidate = "ｷﾞｬﾗｸｼｰ";

// Discards what it is given, as fast as it can.
class NullBuffer : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// The directory whose tables the benchmark reads, told once on standard error.
std::filesystem::path TableDirectory() {
    if (const char* chosen = std::getenv("RUZOV_TABLE_DIR")) return chosen;
    const std::filesystem::path shipped = SHIPPED_DATA_DIR;
    if (std::filesystem::exists(shipped / engine::kKanaTableFile) &&
        std::filesystem::exists(shipped / engine::kAlphabetTableFile)) {
        return shipped;
    }
    const std::filesystem::path sample = std::filesystem::temp_directory_path() / "ruzov-bench-tables";
    std::filesystem::create_directories(sample);
    std::ofstream(sample / engine::kKanaTableFile, std::ios::binary)
        << testing_support::SampleTables::Kana().Text();
    std::ofstream(sample / engine::kAlphabetTableFile, std::ios::binary)
        << testing_support::SampleTables::Alphabet().Text();
    return sample;
}

const engine::LoadedTables& Tables() {
    static const engine::LoadedTables tables = [] {
        const std::filesystem::path directory = TableDirectory();
        std::cerr << "tables: " << directory.string() << '\n';
        const auto previous = std::filesystem::current_path();
        std::filesystem::current_path(directory);
        auto loaded = engine::LoadedTables::LoadFromWorkingDirectory();
        std::filesystem::current_path(previous);
        return loaded;
    }();
    return tables;
}

const std::string& Register(tools::ReadingForm form) {
    static const std::string halfWidth = tools::GenerateRegister({kReadings, 1, tools::ReadingForm::HalfWidth});
    static const std::string fullWidth = tools::GenerateRegister({kReadings, 1, tools::ReadingForm::FullWidth});
    return form == tools::ReadingForm::HalfWidth ? halfWidth : fullWidth;
}

// Arguments: workers (0: all cores), fold, pad.
void Screen(benchmark::State& state) {
    screen::ScreenSettings settings;
    settings.candidates = {kCandidate};
    settings.threads = static_cast<unsigned>(state.range(0));
    settings.fold = state.range(1) != 0;
    settings.pad = state.range(2) != 0;
    // Folding is for registers kept in full-width forms.
    const std::string& registerBytes =
        Register(settings.fold ? tools::ReadingForm::FullWidth : tools::ReadingForm::HalfWidth);
    const engine::LoadedTables& tables = Tables();
    NullBuffer discard;
    std::ostream out(&discard);
    std::uint64_t similar = 0;
    for (auto _ : state) {
        const screen::RegisterResults results = screen::ScreenRegister(registerBytes, settings, tables);
        const screen::ScreenResult& result = results.candidates.front();
        std::string header;
        screen::AppendHeader({}, header);
        out << header;
        screen::WriteLines(result.readings, screen::ListedMarks(result, results.marks, std::nullopt), {}, {}, out);
        similar = result.similar;
    }
    state.counters["readings/s"] = benchmark::Counter(
        static_cast<double>(kReadings) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["similar"] = static_cast<double>(similar);
    state.SetLabel(settings.threads == 0
                       ? "all " + std::to_string(std::thread::hardware_concurrency()) + " cores"
                       : "1 core");
}

BENCHMARK(Screen)
    ->ArgNames({"workers", "fold", "pad"})
    ->ArgsProduct({{1, 0}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
