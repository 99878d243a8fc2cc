/*
 * Offers to release one wild cat for fish. Opening shows the reward and the cat's picture; the
 * release button starts a video, and only its callback pays the fish and takes the cat off the
 * board. The panel closes on each click, so the callback carries the index and the start of the
 * rain by value.
 */
#include "cat/WildCatUI.h"

#include "PanelRewards.h"

#include "CatManager.h"
#include "FishManager.h"
#include "GlobalParamManager.h"
#include "GoldUtils.h"
#include "SdkManager.h"
#include "StatisticUtils.h"
#include "audio/AudioManager.h"
#include "cat/BoardBridge.h"
#include "cat/PanelSupport.h"
#include "ui/UIManager.h"
#include "widgets/Image.h"
#include "widgets/Text.h"

namespace Velkgame::Screens {

void WildCatUI::Open(int catIndex)
{
    Core::UIExtraParamPtr param = Core::UIExtraParam::GetInstance();
    param->PutExtra("index", catIndex);
    Core::UIManager::OpenUI(Core::UINameCode::WildCatUI, std::move(param));
}

double WildCatUI::RewardFish() { return CatPlay::PanelRewards::WildCatRewardFish(); }

void WildCatUI::OnUIAwake()
{
    _fishTMP = ChildComponent<Engine::UI::Text>("panel/amountRow/fishTMP");
    _icon = ChildComponent<Engine::UI::Image>("panel/icon");
}

void WildCatUI::OnUIOpen()
{
    _catIndex = ExtraParam().GetExtra<int>("index");
    // The amount as it stands at opening. The rain after the video uses what ReleaseWildCat
    // answers then, not this text.
    Panels::SetText(_fishTMP, "+" + Cat::GoldUtils::ConvertNumAbbreviation(RewardFish()));
    // The picture follows the manager's current wild cat id, not the board index; without a row
    // for it the icon is left as it is.
    if (const auto td = Cat::CatManager::GetCatTableDataItem(Cat::CatManager::Instance().WildCatId())) {
        Panels::ShowCatBody(_icon, *td);
    }
    Core::AudioManager::PlaySound(Core::AudioSoundCode::wild_cat_1);
}

void WildCatUI::OnButtonClickEvent(int arg)
{
    UIBase::OnButtonClickEvent(arg);
    if (arg == Release) {
        const int catIndex = _catIndex;
        const Engine::Vec2 from = Panels::ScreenCentre(gameObject()->Find("panel"));
        Host::SdkManager::PlayNormalVideoAd(Host::StatisticUtils::VideoLocation::NormalWildCat, [catIndex, from] {
            // ReleaseWildCat runs first, as an argument, and its result sets the rain; the board
            // forgets the cat at the same index only after that.
            BoardBridge::FishRain(from, CatPlay::PanelRewards::ReleaseWildCat(catIndex));
            BoardBridge::ForgetCat(catIndex);
        });
    }
    // Closing without a video changes nothing on the board, so the wild cat stays where it is.
    DestroySelf();
}

}  // namespace Velkgame::Screens
