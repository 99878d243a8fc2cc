#include "red/NewbeeRPUI.h"

#include "ClientDataManager.h"
#include "StatisticUtils.h"
#include "audio/AudioManager.h"
#include "log/ZLog.h"
#include "ui/UIManager.h"

namespace Velkgame::Core {

bool NewbeeRPUI::TryOpen()
{
    if (!ClientDataManager::NewbeeRPManager().IsNewbee()) {
        ZLog::D(TAG, "已经不新鲜了");
        return false;
    }
    ZLog::D(TAG, "新人参上");
    UIManager::OpenUI(UINameCode::NewbeeRPUI);
    return true;
}

void NewbeeRPUI::OnUIOpen() { AudioManager::PlaySound(AudioSoundCode::red_coming); }

void NewbeeRPUI::OnButtonClickEvent(int arg)
{
    UIBase::OnButtonClickEvent(arg);
    if (arg != Receive) return;
    auto& newbee = ClientDataManager::NewbeeRPManager();
    newbee.RequestAward();
    newbee.BecomeOld();
    StatisticUtils::ReportNewbeeRP();
    DestroySelf();
}

void NewbeeRPUI::OnUIDestroy()
{
    // A logout destroys every screen, this one too: the bonus screen follows
    // only while the home screen is still there.
    if (UIManager::GetUI(UINameCode::HomeUI)) UIManager::OpenUI(UINameCode::TimeLimitBonusUI);
}

}  // namespace Velkgame::Core
