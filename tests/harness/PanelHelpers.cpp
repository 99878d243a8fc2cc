/*
 * Gives panel tests a booted board and short ways to read the game's state. HeardSounds installs
 * an audio device that plays nothing and notes the sounds asked for, so a test can check them by
 * name. The other helpers step the harness, ask the game's managers directly, or look nodes up by
 * path through the harness.
 */
#include "harness/PanelHelpers.h"

#include <algorithm>
#include <string>

#include "Audio.h"
#include "CatManager.h"
#include "ClientDataManager.h"
#include "FishManager.h"
#include "GameObject.h"
#include "Scene.h"
#include "TaskManager.h"
#include "widgets/Text.h"

namespace Harness {

class HeardSounds::Device final : public Engine::AudioDevice {
public:
    // Sounds in the order they were played, with repeats kept; music is not noted.
    std::vector<std::string> names;

    std::shared_ptr<Engine::AudioClip> LoadClip(const std::filesystem::path& file, const std::string&) override
    {
        return std::make_shared<Engine::AudioClip>(file);
    }
    void PlayMusic(std::shared_ptr<Engine::AudioClip>, float) override {}
    void StopMusic() override {}
    void PlaySound(std::shared_ptr<Engine::AudioClip> clip, float) override
    {
        // The name is the file name without folder or extension, so "ui/click.mp3" is noted as
        // "click".
        names.push_back(clip->File().stem().string());
    }
    void SetMuted(Engine::AudioOutput, bool) override {}
};

HeardSounds::HeardSounds()
{
    auto device = std::make_unique<Device>();
    // Install takes ownership, so the plain pointer is kept for reading the names and is good only
    // while the installed device lives.
    _device = device.get();
    Engine::AudioDevice::Install(std::move(device));
}

const std::vector<std::string>& HeardSounds::Names() const { return _device->names; }

bool HeardSounds::Heard(std::string_view name) const
{
    return std::find(_device->names.begin(), _device->names.end(), name) != _device->names.end();
}

void BootToBoard(GameHarness& game)
{
    game.Boot();
    // This waits for the scene, not for the home screen, for at most the default 600 frames.
    game.StepUntil([] { return Engine::SceneManager::ActiveScene().Name() == "game"; });
    game.DismissNewcomerPacket();
    game.Step(2);
}

bool IsGoneAfterFrame(GameHarness& game, Velkgame::Core::UINameCode code)
{
    // A close asked for just before gets one frame to take effect.
    game.Step();
    return Velkgame::Core::UIManager::GetUI(code) == nullptr;
}

int TaskCounter(Velkgame::Economy::TaskCondTypeEnum condType)
{
    auto& tasks = Velkgame::Economy::TaskManager::Instance();
    const auto& ids = tasks.TaskIdsOf(condType);
    // Only the first task of this condition type is read. -1 means that there is no such task or
    // no row for it, which keeps it apart from a count of 0.
    if (ids.empty()) return -1;
    const auto row = tasks.GetTaskTableDataItem(ids.front());
    return row ? tasks.GetTaskCounterNum(*row) : -1;
}

float RedPoints() { return Velkgame::Economy::ClientDataManager::CurrencyManager().RedPoint(); }

double Fish() { return Velkgame::Cat::FishManager::Instance().FishNum(); }

void FillBoard(int catId)
{
    // The loop ends only when the pool is full, so it counts on the added cats taking up room. A
    // pool that is already full gets none.
    auto& cats = Velkgame::Cat::CatManager::Instance();
    while (!cats.IsPoolFull()) cats.AddNewCat(catId);
}

std::string LabelText(const GameHarness& game, std::string_view path)
{
    Engine::GameObject* node = game.FindNode(path);
    auto* label = node ? node->GetComponent<Engine::UI::Text>() : nullptr;
    // The marker tells a missing node or label from a label with empty text. A hidden label still
    // gives its text.
    return label ? label->text() : "<missing>";
}

bool IsShown(const GameHarness& game, std::string_view path)
{
    Engine::GameObject* node = game.FindNode(path);
    return node && node->ActiveInHierarchy();
}

}  // namespace Harness
