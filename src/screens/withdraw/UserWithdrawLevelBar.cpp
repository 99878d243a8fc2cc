#include "withdraw/UserWithdrawLevelBar.h"

#include <string>

#include "ClientDataManager.h"
#include "GameObject.h"
#include "SdkManager.h"
#include "StatisticUtils.h"
#include "audio/AudioManager.h"
#include "events/CoreEvents.h"
#include "log/ZLog.h"
#include "widgets/ProgressBar.h"
#include "widgets/Text.h"

namespace Velkgame::Core {

void UserWithdrawLevelBar::Awake()
{
    if (Engine::GameObject* bar = gameObject()->Find("progress"))
        _progress = bar->GetComponent<Engine::UI::ProgressBar>();
    if (Engine::GameObject* label = gameObject()->Find("levelTxt")) _levelTxt = label->GetComponent<Engine::UI::Text>();
    if (!_progress || !_levelTxt) ZLog::E(TAG, gameObject()->Name() + ": the bar needs progress and levelTxt");
    EventManager::Subscribe<UserVipUpdateEvent>(this, EventHandler::Bind<&UserWithdrawLevelBar::OnVipUpdate>(this));
    Refresh();
}

void UserWithdrawLevelBar::Refresh()
{
    ClientCurrencyManager& currency = ClientDataManager::CurrencyManager();
    if (_levelTxt) _levelTxt->SetText(std::to_string(currency.VipLevel()));
    if (_progress) _progress->SetValue(currency.GetCurrentVipProgress());
}

void UserWithdrawLevelBar::OnButtonClickEvent(int arg)
{
    AudioManager::PlaySound(AudioSoundCode::click_1);
    if (arg == VipVideo) SdkManager::PlayNormalVideoAd(StatisticUtils::VideoLocation::NormalUserVipBar);
}

}  // namespace Velkgame::Core
