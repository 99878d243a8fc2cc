/*
 * Plays a sound on opening and turns a click into a plain close or a reward video. The reward
 * itself is drawn and granted by PanelRewards; GrantReward then shows the result on the board. It
 * is static and works from a position taken beforehand, because the panel closes on the click
 * without waiting for the video.
 */
#include "cat/LuckyCatUI.h"

#include "PanelRewards.h"

#include "AwardUtils.h"
#include "CatManager.h"
#include "FishManager.h"
#include "GlobalParamManager.h"
#include "Random.h"
#include "SdkManager.h"
#include "StatisticUtils.h"
#include "Strings.h"
#include "TableError.h"
#include "audio/AudioManager.h"
#include "cat/BoardBridge.h"
#include "cat/PanelSupport.h"
#include "common/SimpleTipsUI.h"
#include "ui/UIManager.h"

namespace Velkgame::Screens {

void LuckyCatUI::Open() { Core::UIManager::OpenUI(Core::UINameCode::LuckyCatUI); }

std::string LuckyCatUI::GiftTip(const Records::CatTableDataItem& cat)
{
    return Engine::Strings::Format("luckycat.gift", {Panels::CatName(cat), std::to_string(cat.Lv)});
}

void LuckyCatUI::OnUIOpen() { Core::AudioManager::PlaySound(Core::AudioSoundCode::lucky_cat_1); }

LuckyCatUI::Outcome LuckyCatUI::GrantReward(Engine::Vec2 from)
{
    const CatPlay::PanelRewards::LuckyCatReward reward = CatPlay::PanelRewards::GrantLuckyCatReward();
    // Only the fish outcome rains. A free cat is recognised by its own optional value, not by the
    // outcome, and the lucky cat is sent home whatever was drawn.
    if (reward.outcome == Outcome::Fish) BoardBridge::FishRain(from, reward.fish);
    if (reward.freeCat) {
        // The gift is named, not left to the video's generic tip.
        BoardBridge::ShowGiftedCat(*reward.freeCat);
        // The row is needed for the tip alone: if it is missing, the cat is still shown on the
        // board and just the tip is left out.
        if (const auto td = Cat::CatManager::GetCatTableDataItem(reward.freeCat->CatId)) {
            SimpleTipsUI::TipMessage(GiftTip(*td));
        }
    }
    BoardBridge::SendLuckyCatHome();
    return reward.outcome;
}

void LuckyCatUI::OnButtonClickEvent(int arg)
{
    UIBase::OnButtonClickEvent(arg);
    if (arg == Video) {
        // Measured while the panel still exists and captured by value, since the callback may run
        // after DestroySelf below.
        const Engine::Vec2 from = Panels::ScreenCentre(gameObject()->Find("panel"));
        Host::SdkManager::PlayNormalVideoAd(Host::StatisticUtils::VideoLocation::NormalVideoLuckyCat,
                                            [from] { GrantReward(from); });
    }
    DestroySelf();
}

}  // namespace Velkgame::Screens
