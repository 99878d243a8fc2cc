/*
 * Pays a lucky-cat reward after a video and plays it out on the board. OnButtonClickEvent gives
 * the ad a callback to the static GrantReward and then closes the panel, so the payout needs no
 * live panel.
 */
#include "screens/cat/LuckyCatUI.h"

#include "cat/play/PanelRewards.h"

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

void LuckyCatUI::Open() { Core::UIManager::OpenUI(Core::UINameCode::LuckyCatUI); }

void LuckyCatUI::OnUIOpen() { Core::AudioManager::PlaySound(Core::AudioSoundCode::lucky_cat_1); }

LuckyCatUI::Outcome LuckyCatUI::GrantReward(Engine::Vec2 from)
{
    // The grant comes first because the rest depends on its result: the rain needs the fish
    // amount, and a cat is shown only if one was granted. The walk home follows every outcome.
    const PanelRewards::LuckyCatReward reward = PanelRewards::GrantLuckyCatReward();
    if (reward.outcome == Outcome::Fish) BoardBridge::FishRain(from, reward.fish);
    if (reward.freeCat) BoardBridge::ShowCat(*reward.freeCat);
    BoardBridge::SendLuckyCatHome();
    return reward.outcome;
}

void LuckyCatUI::OnButtonClickEvent(int arg)
{
    UIBase::OnButtonClickEvent(arg);
    if (arg == Video) {
        // Measured now, since DestroySelf below runs for either button and the callback may find
        // no panel.
        const Engine::Vec2 from = Panels::ScreenCentre(gameObject()->Find("panel"));
        Core::SdkManager::PlayNormalVideoAd(Core::StatisticUtils::VideoLocation::NormalVideoLuckyCat,
                                            [from] { GrantReward(from); });
    }
    DestroySelf();
}

}  // namespace Velkgame::Cat
