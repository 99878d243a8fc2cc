/*
 * Offers fish for releasing a wild cat, paid only from the video callback. OnUIOpen shows the
 * reward as it stands at that moment, and the callback rains the amount ReleaseWildCat returns.
 */
#include "screens/cat/WildCatUI.h"

#include "cat/play/PanelRewards.h"

#include "cat/model/CatManager.h"
#include "cat/model/FishManager.h"
#include "cat/model/GoldUtils.h"
#include "core/audio/AudioManager.h"
#include "core/ui/UIManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "host/SdkManager.h"
#include "host/StatisticUtils.h"
#include "screens/cat/BoardBridge.h"
#include "screens/cat/PanelSupport.h"
#include "tables/GlobalParamManager.h"

namespace Velkgame::Cat {

void WildCatUI::Open(int catIndex)
{
    Core::UIExtraParamPtr param = Core::UIExtraParam::GetInstance();
    param->PutExtra("index", catIndex);
    Core::UIManager::OpenUI(Core::UINameCode::WildCatUI, std::move(param));
}

double WildCatUI::RewardFish() { return PanelRewards::WildCatRewardFish(); }

void WildCatUI::OnUIAwake()
{
    _fishTMP = ChildComponent<Engine::UI::Text>("panel/amountRow/fishTMP");
    _icon = ChildComponent<Engine::UI::Image>("panel/icon");
}

void WildCatUI::OnUIOpen()
{
    _catIndex = ExtraParam().GetExtra<int>("index");
    Panels::SetText(_fishTMP, "+" + GoldUtils::ConvertNumAbbreviation(RewardFish()));
    // Without a table row for the wild cat only the picture is skipped; the amount and the sound
    // do not depend on it.
    if (const auto td = CatManager::GetCatTableDataItem(CatManager::Instance().WildCatId())) {
        Panels::ShowCatBody(_icon, *td);
    }
    Core::AudioManager::PlaySound(Core::AudioSoundCode::wild_cat_1);
}

void WildCatUI::OnButtonClickEvent(int arg)
{
    UIBase::OnButtonClickEvent(arg);
    if (arg == Release) {
        // Index and position are copied because the panel closes right after the video is
        // requested, and the callback may run without it.
        const int catIndex = _catIndex;
        const Engine::Vec2 from = Panels::ScreenCentre(gameObject()->Find("panel"));
        Core::SdkManager::PlayNormalVideoAd(Core::StatisticUtils::VideoLocation::NormalWildCat, [catIndex, from] {
            // The release runs before the rain, which needs its result. ForgetCat comes last and
            // takes the same index, so the board drops the cat just released.
            BoardBridge::FishRain(from, PanelRewards::ReleaseWildCat(catIndex));
            BoardBridge::ForgetCat(catIndex);
        });
    }
    DestroySelf();
}

}  // namespace Velkgame::Cat
