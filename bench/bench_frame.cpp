// One frame of an idle scene: a few hundred objects with components and a
// handful of waiting routines, as a screen-full of UI would have.
#include <benchmark/benchmark.h>

#include "GameLoop.h"
#include "GameObject.h"
#include "Routine.h"

namespace {

class Idle : public Engine::Component {
protected:
    void Update() override { benchmark::DoNotOptimize(this); }
};

Engine::Routine Ticking()
{
    for (;;) co_await Engine::NextFrame();
}

void BM_IdleSceneFrame(benchmark::State& state)
{
    auto& loop = Engine::GameLoop::Instance();
    loop.Reset();
    for (int i = 0; i < 20; ++i) {
        Engine::GameObject* panel = Engine::GameObject::Create("panel");
        for (int j = 0; j < 15; ++j) Engine::GameObject::Create("child", panel)->AddComponent<Idle>();
        panel->StartRoutine(Ticking());
    }
    for (auto _ : state) loop.Step(1.0 / 60);
    loop.Reset();
}
BENCHMARK(BM_IdleSceneFrame);

}  // namespace
