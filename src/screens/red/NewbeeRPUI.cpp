#include "red/NewbeeRPUI.h"

#include "ClientDataManager.h"
#include "SdkManager.h"
#include "StatisticUtils.h"
#include "audio/AudioManager.h"
#include "log/ZLog.h"
#include "ui/UIManager.h"
#include "widgets/Text.h"

namespace Velkgame::Screens {

bool NewbeeRPUI::TryOpen()
{
    if (!Economy::ClientDataManager::NewbeeRPManager().IsNewbee()) {
        Core::ZLog::D(TAG, "已经不新鲜了");
        return false;
    }
    Core::ZLog::D(TAG, "新人参上");
    Core::UIManager::OpenUI(Core::UINameCode::NewbeeRPUI);
    return true;
}

void NewbeeRPUI::OnUIOpen()
{
    Core::AudioManager::PlaySound(Core::AudioSoundCode::red_coming);
    // The offline edition promises no payout to WeChat.
    if (Host::SdkManager::IsLocalDebug) {
        if (auto* desc = ChildComponent<Engine::UI::Text>("panel/descTxt")) desc->SetText(std::string(OfflineDesc));
    }
}

void NewbeeRPUI::OnButtonClickEvent(int arg)
{
    Core::UIBase::OnButtonClickEvent(arg);
    if (arg != Receive) return;
    Economy::ClientDataManager::NewbeeRPManager().Claim();
    Host::StatisticUtils::ReportNewbeeRP();
    DestroySelf();
}

void NewbeeRPUI::OnUIDestroy()
{
    // A logout destroys every screen, this one too: the bonus screen follows
    // only while the home screen is still there.
    if (Core::UIManager::GetUI(Core::UINameCode::HomeUI)) Core::UIManager::OpenUI(Core::UINameCode::TimeLimitBonusUI);
}

}  // namespace Velkgame::Screens
