// The economy simulator's budgets on one core: 30 simulated days of one
// active player (the shipped example resources/Simulation/active.json), and
// of a sample of the shipped crowd (resources/Simulation/crowd.json: every
// 50th of its players, so its profiles in their shares). The counter
// "x_real_time" is simulated time over the time it took; "cpu_s_per_player"
// is what one player's month costs, the figure a crowd's CPU time is
// players times.
#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>
#include <string_view>
#include <vector>

#include "Log.h"
#include "Resources.h"
#include "SimConfig.h"
#include "SimPlayer.h"
#include "SimTables.h"

namespace {

namespace Sim = Velkgame::Sim;

double CpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// Plays `players` of the shipped simulation file `name` once per iteration.
void PlayMonths(benchmark::State& state, std::string_view name, int every)
{
    Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {});  // the merges' debug lines
    Engine::Resources::SetRoot(CATMERGE_RESOURCES_DIR);
    const auto file = std::filesystem::path(CATMERGE_RESOURCES_DIR) / "Simulation" / name;
    const Sim::SimConfig config = Sim::LoadSimConfig(file);
    const Sim::SimTables tables(config.tables);
    std::vector<int> players;
    for (int i = 0; i < config.players; i += every) players.push_back(i);
    double merges = 0;
    double cpu = 0;
    for (auto _ : state) {
        const double start = CpuSeconds();
        for (const int i : players) {
            const Sim::SimProfile& profile = config.profiles[Sim::ProfileOfPlayer(config, i)];
            merges += Sim::SimPlayer(config, tables, profile, i).Run().hours.back()[Sim::Merges];
        }
        cpu += CpuSeconds() - start;
    }
    const auto months = static_cast<double>(players.size() * state.iterations());
    state.counters["merges_per_player"] = merges / months;
    state.counters["cpu_s_per_player"] = cpu / months;
    state.counters["x_real_time"] = benchmark::Counter(config.days * 86400.0 * months, benchmark::Counter::kIsRate);
    Engine::Log::SetSink({});
}

void ThirtyDaysOfAnActivePlayer(benchmark::State& state) { PlayMonths(state, "active.json", 1); }
BENCHMARK(ThirtyDaysOfAnActivePlayer)->Unit(benchmark::kSecond)->Iterations(1);

void ThirtyDaysOfTheCrowdsPlayers(benchmark::State& state) { PlayMonths(state, "crowd.json", 50); }
BENCHMARK(ThirtyDaysOfTheCrowdsPlayers)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
