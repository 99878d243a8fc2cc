/*
 * Implements home buttons whose click acts directly: showing an award or a tip, or calling the
 * host SDK. Only the lucky packet button keeps something on display, a count that is read at awake
 * and again on each MissionRPEvent.
 */
#include "screens/home/RedActionButtons.h"

#include <string>

#include "core/events/CoreEvents.h"
#include "economy/ClientDataManager.h"
#include "engine/GameObject.h"
#include "engine/ui/TemplateLookup.h"
#include "engine/ui/Text.h"
#include "host/SdkManager.h"
#include "host/StatisticUtils.h"
#include "screens/cat/RpAwardUI.h"
#include "screens/common/SimpleTipsUI.h"
#include "tables/AwardUtils.h"

namespace Velkgame::Core {

void RedLuckyRPButton::OnButtonAwake()
{
    _numTxt = Engine::UI::BindWidget<Engine::UI::Text>(*gameObject(), NumTextPath, "RedLuckyRPButton");
    RefreshNum();
    EventManager::Subscribe<MissionRPEvent>(this, EventHandler::Bind<&RedLuckyRPButton::OnMissionRP>(this));
}

void RedLuckyRPButton::RefreshNum()
{
    if (_numTxt) _numTxt->SetText(std::to_string(ClientDataManager::LuckyRpManager().Num()));
}

void RedLuckyRPButton::OnClick()
{
    // With none left the click ends in a tip, so the award screen opens only while at least one
    // packet is held.
    if (!ClientDataManager::LuckyRpManager().HasNum(1)) {
        SimpleTipsUI::TipMessage("暂无剩余通关红包");
        return;
    }
    // The count is not lowered here; the label follows with the next MissionRPEvent or RefreshNum
    // call.
    Cat::RpAwardUI::Open(Cat::RpAwardUI::RpAwardUIType::Lucky, AwardUtils::TableItem_lucky_rp().Id, 0);
}

void RedReceiveDrawPointButton::OnClick()
{
    SdkManager::PlayDrawPointVideoAd(StatisticUtils::VideoLocation::DPReceiveDPButton);
}

void RedGoldEggButton::OnClick()
{
    SimpleTipsUI::TipMessage("此处应该跳转广告页面");
    SdkManager::FakeRequestRedPoint(FakeRedPoint);
}

// The limit itself is excluded: level 28 has the button, level 29 does not.
bool RedTrialTaskButton::IsEnable() const { return SdkManager::AndroidSdkLevel() < TrialTaskMaxSdkLevel; }

void RedTrialTaskButton::OnClick() { SdkManager::ShowTrialTaskUI(); }

}  // namespace Velkgame::Core
