// Readings per second through `vorud screen`'s work on a generated register
// of a million plausible readings: from the register's bytes to the ranked,
// formatted results, on one core and on all, with and without folding and
// padding; and how soon a screen of ten million ends when asked to stop. The tables are the shipped ones when data/ holds them (or those
// in $RUZOV_TABLE_DIR), otherwise sample tables laid out like real ones.

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <ostream>
#include <streambuf>
#include <thread>

#include "screen/register_screen.h"
#include "screen/report/line_report.h"
#include "screen/listed_marks.h"
#include "screen/register_source.h"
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

constexpr std::uint64_t kStopReadings = 10000000;

// A register of ten million readings in a temporary file, removed at exit.
class StopRegister {
public:
    StopRegister() : path_(std::filesystem::temp_directory_path() / "ruzov-bench-stop-register.tsv") {
        std::ofstream(path_, std::ios::binary)
            << tools::GenerateRegister({kStopReadings, 1, tools::ReadingForm::HalfWidth});
    }
    ~StopRegister() { std::filesystem::remove(path_); }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Asks the screen to stop once half of the register is read, and notes when.
class StopHalfWay : public screen::ScreenObserver {
public:
    using Clock = std::chrono::steady_clock;

    explicit StopHalfWay(std::uint64_t bytes) : half_(bytes / 2) {}
    void Progressed(const screen::ScreenProgress& progress) override {
        if (asking_ || progress.bytesDone < half_) return;
        asked_ = Clock::now();
        asking_ = true;
    }
    bool StopRequested() override { return asking_; }
    Clock::time_point Asked() const { return asked_; }

private:
    std::uint64_t half_;
    Clock::time_point asked_{};
    std::atomic<bool> asking_{false};
};

// How soon a screen ends once asked to stop, half-way through a register
// of ten million readings read from a file: the time from the first ask to
// its return. Arguments: workers (0: all cores).
void StopOnRequest(benchmark::State& state) {
    static const StopRegister file;
    screen::ScreenSettings settings;
    settings.candidates = {kCandidate};
    settings.threads = static_cast<unsigned>(state.range(0));
    const engine::LoadedTables& tables = Tables();
    std::uint64_t lines = 0;
    for (auto _ : state) {
        std::string error;
        const std::unique_ptr<screen::RegisterSource> source = screen::RegisterSource::Open(file.Path(), error);
        if (!source) {
            state.SkipWithError(error.c_str());
            return;
        }
        StopHalfWay observer(*source->Size());
        const screen::RegisterResults results = screen::Screen(*source, settings, tables, &observer);
        const auto returned = StopHalfWay::Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(returned - observer.Asked()).count());
        lines = results.lines;
    }
    state.counters["lines screened"] = static_cast<double>(lines);
    state.SetLabel(settings.threads == 0 ? "all " + std::to_string(std::thread::hardware_concurrency()) + " cores"
                                         : std::to_string(settings.threads) + " workers");
}

BENCHMARK(StopOnRequest)
    ->ArgNames({"workers"})
    ->Arg(2)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(9);

}  // namespace

BENCHMARK_MAIN();
