// The economy simulator's budget: 30 simulated days of one active player
// (the shipped example resources/Simulation/active.json) on one core. The
// counter "x_real_time" is simulated time over the time it took.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "Log.h"
#include "Resources.h"
#include "SimConfig.h"
#include "SimPlayer.h"
#include "SimTables.h"

namespace {

void ThirtyDaysOfAnActivePlayer(benchmark::State& state)
{
    Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {});  // the merges' debug lines
    Engine::Resources::SetRoot(CATMERGE_RESOURCES_DIR);
    const auto file = std::filesystem::path(CATMERGE_RESOURCES_DIR) / "Simulation" / "active.json";
    const Velkgame::Sim::SimConfig config = Velkgame::Sim::LoadSimConfig(file);
    const Velkgame::Sim::SimTables tables(config.tables);
    double merges = 0;
    for (auto _ : state) {
        const auto result = Velkgame::Sim::SimPlayer(config, tables, config.profiles[0], 0).Run();
        merges = result.hours.back()[Velkgame::Sim::Merges];
    }
    state.counters["merges"] = merges;
    state.counters["x_real_time"] = benchmark::Counter(config.days * 86400.0 * static_cast<double>(state.iterations()),
                                                       benchmark::Counter::kIsRate);
    Engine::Log::SetSink({});
}
BENCHMARK(ThirtyDaysOfAnActivePlayer)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
