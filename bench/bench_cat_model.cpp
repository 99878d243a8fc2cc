// One merge completion as the board controller runs it, with every record
// write it makes: both cats leave the board, the merged cat comes, the best
// cat and the merge counter are checked, the wild-cat rule runs and the
// record is saved. The data directory is a temporary folder.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "Application.h"
#include "CatManager.h"
#include "GameLoop.h"
#include "Log.h"
#include "Resources.h"
#include "StaticState.h"
#include "storage/StorageManager.h"
#include "tablestore/TableManager.h"

namespace {

using Velkgame::Cat::CatManager;

void MergeCompletion(benchmark::State& state)
{
    const auto dir = std::filesystem::temp_directory_path() / ("catmerge-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    Engine::GameLoop::Instance().Reset();
    Engine::StaticState::ResetAll();
    Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {});  // the merge's debug lines
    Engine::Resources::SetRoot(CATMERGE_RESOURCES_DIR);
    Engine::Application::persistentDataPath = dir;
    Velkgame::Core::TableManager::LoadTableSync<Velkgame::Records::CatTableDataItem>();
    Velkgame::Core::TableManager::LoadTableSync<Velkgame::Records::CatteryTableDataItem>();
    Velkgame::Core::TableManager::LoadTableSync<Velkgame::Records::TransTableDataItem>();

    CatManager& cats = CatManager::Instance();
    cats.LoadData();
    for (int id = 2; id <= 9; ++id) cats.AddNewCat(id);  // a board of ten cats

    for (auto _ : state) {
        state.PauseTiming();
        const int first = cats.AddNewCat(5);
        const int second = cats.AddNewCat(5);
        state.ResumeTiming();

        int slot = 0;
        {
            // The board's merge completion writes its records as one batch.
            Velkgame::Core::StorageManager::WriteBatch batch;
            const int merged = cats.GetMergedCatId(5);
            cats.RemoveCat(first);
            cats.RemoveCat(second);
            slot = cats.AddNewCat(merged);
            benchmark::DoNotOptimize(cats.TryLevelup(merged));
            cats.IncreaseMergeNum();
            cats.CheckWildCatAfterMerge();
            cats.SaveData();
        }

        state.PauseTiming();
        cats.RemoveCat(slot);
        state.ResumeTiming();
    }

    Engine::StaticState::ResetAll();
    Engine::Log::SetSink({});
    std::filesystem::remove_all(dir);
}

BENCHMARK(MergeCompletion)->Name("merge completion with its record writes")->Unit(benchmark::kMicrosecond);

}  // namespace
