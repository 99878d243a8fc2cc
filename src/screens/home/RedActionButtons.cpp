/*
 * Carries out the clicks of the home buttons that act directly, through a popup, a video, a grant
 * or the host. Only the lucky packet button keeps something on display: its count is read from the
 * manager on awake and again on each mission event.
 */
#include "home/RedActionButtons.h"

#include <string>

#include "AwardUtils.h"
#include "BridgeEconomy.h"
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

namespace Velkgame::Screens {

void RedLuckyRPButton::OnButtonAwake()
{
    _numTxt = Engine::UI::BindWidget<Engine::UI::Text>(*gameObject(), NumTextPath, "RedLuckyRPButton");
    RefreshNum();
    Core::EventManager::Subscribe<Core::MissionRPEvent>(this,
                                                        Core::EventHandler::Bind<&RedLuckyRPButton::OnMissionRP>(this));
}

void RedLuckyRPButton::RefreshNum()
{
    if (_numTxt) _numTxt->SetText(std::to_string(Economy::ClientDataManager::LuckyRpManager().Num()));
}

void RedLuckyRPButton::OnClick()
{
    // With no packet held, the click ends in a tip and the award popup is not opened.
    if (!Economy::ClientDataManager::LuckyRpManager().HasNum(1)) {
        SimpleTipsUI::TipMessage("$tip.no_clear_packets");
        return;
    }
    // The count label is not touched here; it changes when a MissionRPEvent arrives.
    Screens::RpAwardUI::Open(Screens::RpAwardUI::RpAwardUIType::Lucky, Tables::AwardUtils::TableItem_lucky_rp().Id, 0);
}

void RedReceiveDrawPointButton::OnClick()
{
    Economy::BridgeEconomy::PlayDrawPointVideo(Host::StatisticUtils::VideoLocation::DPReceiveDPButton);
}

void RedGoldEggButton::OnClick()
{
    SimpleTipsUI::TipMessage("$tip.trial_ad");
    Economy::RedPointGrants::FakeRequestRedPoint(FakeRedPoint);
}

// The limit itself is excluded: level 28 shows the button, level 29 hides it.
bool RedTrialTaskButton::IsEnable() const { return Host::SdkManager::AndroidSdkLevel() < TrialTaskMaxSdkLevel; }

void RedTrialTaskButton::OnClick() { Host::SdkManager::ShowTrialTaskUI(); }

}  // namespace Velkgame::Screens
