#include "screens/cat/LuckyCatUI.h"

#include "cat/model/CatManager.h"
#include "cat/model/FishManager.h"
#include "core/audio/AudioManager.h"
#include "core/ui/UIManager.h"
#include "engine/Random.h"
#include "host/SdkManager.h"
#include "host/StatisticUtils.h"
#include "screens/cat/BoardBridge.h"
#include "screens/cat/PanelSupport.h"
#include "tables/AwardUtils.h"
#include "tables/GlobalParamManager.h"
#include "tables/TableError.h"

namespace Velkgame::Cat {
namespace {

// The "lucky_cat_rp" draw; 0 without the row.
int LuckyCatRedPoints()
{
    try {
        return Core::AwardUtils::AwardDraw(Core::AwardUtils::TableItem_lucky_cat_rp());
    } catch (const Core::TableError&) {
        return 0;
    }
}

}  // namespace

void LuckyCatUI::Open() { Core::UIManager::OpenUI(Core::UINameCode::LuckyCatUI); }

void LuckyCatUI::OnUIOpen() { Core::AudioManager::PlaySound(Core::AudioSoundCode::lucky_cat_1); }

LuckyCatUI::Outcome LuckyCatUI::GrantReward(Engine::Vec2 from)
{
    CatManager& cats = CatManager::Instance();
    const auto outcome = static_cast<Outcome>(Engine::Random::Range(0, cats.IsPoolFull() ? 2 : 3));
    switch (outcome) {
    case Outcome::Fish: {
        const double fish = cats.WaitingCatPrice() *
                            static_cast<double>(Core::GlobalParamManager::Instance().Lucky_Reward_Gold_Rate());
        FishManager::Instance().IncreaseNum(fish);
        BoardBridge::FishRain(from, fish);
        break;
    }
    case Outcome::RedPoint: Core::SdkManager::FakeRequestRedPoint(static_cast<float>(LuckyCatRedPoints())); break;
    case Outcome::FreeCat: BoardBridge::AddLuckyFreeCat(); break;
    }
    Panels::CountTasks(Core::TaskCondTypeEnum::D_LuckyCat, Core::TaskCondTypeEnum::L_LuckyCat);
    BoardBridge::SendLuckyCatHome();
    return outcome;
}

void LuckyCatUI::OnButtonClickEvent(int arg)
{
    UIBase::OnButtonClickEvent(arg);
    if (arg == Video) {
        const Engine::Vec2 from = Panels::ScreenCentre(gameObject()->Find("panel"));
        Core::SdkManager::PlayNormalVideoAd(Core::StatisticUtils::VideoLocation::NormalVideoLuckyCat,
                                            [from] { GrantReward(from); });
    }
    DestroySelf();
}

}  // namespace Velkgame::Cat
