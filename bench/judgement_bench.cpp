// Judgements per second through the per-lookup file reading that the window
// and the single judgement use: every pair reads and cuts its table anew.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/mark_check.h"
#include "engine/mark_normalisation.h"
#include "engine/t_coefficient.h"
#include "engine/verdict.h"
#include "platform/text/cp932_text.h"

namespace {

void Judge(benchmark::State& state, const char* utf8First, const char* utf8Second) {
    std::filesystem::current_path(TABLE_DIR);
    const std::string typed1 = platform::Utf8ToCp932(utf8First);
    const std::string typed2 = platform::Utf8ToCp932(utf8Second);
    for (auto _ : state) {
        const std::string mark1 = engine::NormaliseMark(typed1);
        const std::string mark2 = engine::NormaliseMark(typed2);
        const auto check = engine::CheckMarks(mark1, mark2);
        std::int32_t valueT = 0;
        engine::ComputeT(mark1, mark2, valueT);
        benchmark::DoNotOptimize(engine::VerdictIsSimilar(valueT + check.valueN));
    }
    state.counters["judgements/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void KanaPair(benchmark::State& state) { Judge(state, "ｷﾞｬﾗｸｼｰ", "ｷｬﾗｸﾀｰ"); }
void AlphabetPair(benchmark::State& state) { Judge(state, "SONATA", "SONETO"); }

BENCHMARK(KanaPair);
BENCHMARK(AlphabetPair);

}  // namespace

BENCHMARK_MAIN();
