#include "home/RedActionButtons.h"

#include <string>

#include "AwardUtils.h"
#include "ClientDataManager.h"
#include "GameObject.h"
#include "RedPointGrants.h"
#include "SdkManager.h"
#include "StatisticUtils.h"
#include "cat/RpAwardUI.h"
#include "common/SimpleTipsUI.h"
#include "events/CoreEvents.h"
#include "widgets/TemplateLookup.h"
#include "widgets/Text.h"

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
    if (!ClientDataManager::LuckyRpManager().HasNum(1)) {
        SimpleTipsUI::TipMessage("暂无剩余通关红包");
        return;
    }
    Cat::RpAwardUI::Open(Cat::RpAwardUI::RpAwardUIType::Lucky, AwardUtils::TableItem_lucky_rp().Id, 0);
}

void RedReceiveDrawPointButton::OnClick()
{
    SdkManager::PlayDrawPointVideoAd(StatisticUtils::VideoLocation::DPReceiveDPButton);
}

void RedGoldEggButton::OnClick()
{
    SimpleTipsUI::TipMessage("此处应该跳转广告页面");
    RedPointGrants::FakeRequestRedPoint(FakeRedPoint);
}

bool RedTrialTaskButton::IsEnable() const { return SdkManager::AndroidSdkLevel() < TrialTaskMaxSdkLevel; }

void RedTrialTaskButton::OnClick() { SdkManager::ShowTrialTaskUI(); }

}  // namespace Velkgame::Core
