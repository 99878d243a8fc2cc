// One merge completion through the board controller with every record
// write it makes (board, tasks, and the lucky red packet when due), timed
// on the frame in which it completes. The counters report the file syncs
// of that frame and the records it wrote: each record is synced at most
// once, plus the batch's journal.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "BootToHome.h"
#include "CatController.h"
#include "CatManager.h"
#include "FishManager.h"
#include "GameLoop.h"
#include "UnitCat.h"
#include "storage/AtomicFile.h"

namespace {

using Velkgame::Board::CatController;
using Velkgame::Board::UnitCat;
using Velkgame::Cat::CatManager;
namespace AtomicFile = Velkgame::Core::AtomicFile;

// Two cats of one level on the board, bought when there are none.
std::pair<UnitCat*, UnitCat*> Pair(CatController& controller)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        for (const auto& [slot, a] : controller.Units()) {
            for (const auto& [other, b] : controller.Units()) {
                if (other != slot && a->CatId() == b->CatId()) return {a, b};
            }
        }
        Velkgame::Cat::FishManager::Instance().IncreaseNum(1e18);
        while (!CatManager::Instance().IsPoolFull()) CatController::BuyWaitingCat();
    }
    return {nullptr, nullptr};
}

void BM_MergeWithRecordWrites(benchmark::State& state)
{
    // The build folder's file system, not a memory one, so syncs cost what they do on disk.
    const Bench::BenchData data("catmerge-bench-merge", std::filesystem::current_path());
    if (!Bench::BootToBoard(7)) {
        state.SkipWithError("the board never opened");
        return;
    }
    CatManager::Instance().AutoMergeTicker().Timer = -1e9;
    auto& loop = Engine::GameLoop::Instance();
    double syncs = 0;
    double merges = 0;
    for (auto _ : state) {
        CatController& controller = *CatController::Instance();
        auto [cat1, cat2] = Pair(controller);
        if (!cat1) {
            state.SkipWithError("no two cats of one level");
            break;
        }
        const int mergesBefore = CatManager::Instance().MergeNum();
        controller.MergeCats(cat1, cat2);
        double completion = 0;
        for (int frame = 0; frame < 600 && CatManager::Instance().MergeNum() == mergesBefore; ++frame) {
            const auto syncsBefore = AtomicFile::SyncCount();
            const auto start = std::chrono::steady_clock::now();
            loop.Step(1.0 / 60);
            completion = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (CatManager::Instance().MergeNum() != mergesBefore)
                syncs += static_cast<double>(AtomicFile::SyncCount() - syncsBefore);
        }
        merges += 1;
        state.SetIterationTime(completion);
    }
    state.counters["syncs_per_merge"] = merges > 0 ? syncs / merges : 0;
}
BENCHMARK(BM_MergeWithRecordWrites)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace
