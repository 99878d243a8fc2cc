// Boot: from a clean process state to the home screen open, headless, on
// the real resources, for a new player (empty data folder) and for a
// returning one (the records of the previous run in place).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "BootToHome.h"

namespace {

void Boot(benchmark::State& state, bool returning)
{
    const Bench::BenchData data("catmerge-bench-boot");
    if (returning) Bench::BootToHome();
    int frames = 0;
    for (auto _ : state) {
        if (!returning) {
            state.PauseTiming();
            std::filesystem::remove_all(data.Dir());
            state.ResumeTiming();
        }
        frames = Bench::BootToHome();
    }
    state.counters["frames"] = frames;
    if (frames >= 600) state.SkipWithError("the home screen never opened");
}

BENCHMARK_CAPTURE(Boot, new_player, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Boot, returning_player, true)->Unit(benchmark::kMillisecond);

}  // namespace
