// The game's models started the way the simulator starts them: records in
// the memory store (or on files, for a test that kills a process), no
// screens, the shipped tables, a fake clock and a seeded generator. Start()
// is one start of the game on the records kept so far.
#pragma once

#include <cstdint>
#include <memory>

#include "Application.h"
#include "CatManager.h"
#include "Clock.h"
#include "GameLoop.h"
#include "GameWiring.h"
#include "LoadSequence.h"
#include "Random.h"
#include "SimTables.h"
#include "StaticState.h"
#include "sim/SimFixture.h"
#include "storage/StorageManager.h"
#include "ui/UIManager.h"

namespace SimTest {

class ModelsFixture : public SimFixture {
protected:
    explicit ModelsFixture(std::uint64_t seed) : _seed(seed) {}

    void SetUp() override
    {
        SimFixture::SetUp();
        Velkgame::Core::StorageManager::UseMemoryStore(true);
        Start();
    }
    void TearDown() override
    {
        Velkgame::Core::StorageManager::UseMemoryStore(false);
        SimFixture::TearDown();
    }

    // After a kill, whatever was not written is gone.
    void Start()
    {
        Engine::GameLoop::Instance().Reset();
        Engine::StaticState::ResetAll();
        Engine::Clock::Set(_clock);
        Engine::Random::Seed(_seed);
        Engine::Application::persistentDataPath = _dir;
        Velkgame::Core::UIManager::SetOpeningEnabled(false);
        Velkgame::Flow::GameWiring::Install();
        _tables.Install();
        Velkgame::Flow::LoadSequence::LoadBeforeTables();
        Velkgame::Flow::LoadSequence::LoadModelsAfterTables();
    }

    static Velkgame::Cat::CatManager& Cats() { return Velkgame::Cat::CatManager::Instance(); }

    std::shared_ptr<Engine::FakeClock> _clock =
        std::make_shared<Engine::FakeClock>(Engine::ToTicks({2027, 1, 4, 10, 0, 0}));
    Velkgame::Sim::SimTables _tables{ShippedTables()};

private:
    std::uint64_t _seed;
};

}  // namespace SimTest
