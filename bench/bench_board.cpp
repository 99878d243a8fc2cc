// One logic frame of a full board: every slot holds a cat, automatic
// merging runs, fish and mouse flights are in the air and the home screen
// is open.
// Merges refill the board between measurements so every frame sees it full.
// Also with a finger held still on the board, which asks the pointer-over-UI
// test every frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "BootToHome.h"
#include "CatController.h"
#include "CatManager.h"
#include "CoinContainer.h"
#include "FishManager.h"
#include "GameLoop.h"
#include "MouseCatch.h"
#include "Input.h"

namespace {

using Velkgame::Board::CatController;
using Velkgame::Cat::CatManager;

// Buys level-1 cats into every free slot.
void FillBoard()
{
    CatManager& cats = CatManager::Instance();
    Velkgame::Cat::FishManager::Instance().IncreaseNum(1e18);
    while (!cats.IsPoolFull()) CatController::BuyWaitingCat();
}

void BM_FullBoardFrame(benchmark::State& state)
{
    const Bench::BenchData data("catmerge-bench-board");
    if (!Bench::BootToBoard(7)) {
        state.SkipWithError("the board never opened");
        return;
    }
    CatManager::Instance().AutoMergeTicker().Timer = 1e9;
    FillBoard();
    for (int i = 0; i < 20; ++i) {
        Velkgame::Board::CoinContainer::GenGoldUnit({0, 0}, 1);
        Velkgame::Board::CoinContainer::GenMouseUnit({0, 0}, Velkgame::CatPlay::MouseCatch::MouseRedPoint);
    }
    auto& loop = Engine::GameLoop::Instance();
    const bool fingerHeld = state.range(0) != 0;
    if (fingerHeld) {
        Engine::Input::Queue({Engine::PointerPhase::Down, {360, 700}, 1});
        loop.Step(1.0 / 60);
    }
    // Only the frame is timed; the refill that follows it is not.
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        loop.Step(1.0 / 60);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        FillBoard();
    }
}
BENCHMARK(BM_FullBoardFrame)->ArgName("fingerHeld")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
