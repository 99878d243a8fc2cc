/*
 * Shows the VIP level and progress held by the currency manager. Awake finds the widgets,
 * subscribes to VIP changes and fills the bar once; after that each VIP event leads to Refresh.
 * The button only starts a video and does not touch the bar, which moves when the event arrives.
 */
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

namespace Velkgame::Screens {

void UserWithdrawLevelBar::Awake()
{
    if (Engine::GameObject* bar = gameObject()->Find("progress"))
        _progress = bar->GetComponent<Engine::UI::ProgressBar>();
    if (Engine::GameObject* label = gameObject()->Find("levelTxt")) _levelTxt = label->GetComponent<Engine::UI::Text>();
    // Only logged: Refresh checks each widget separately, so the one that exists still updates.
    if (!_progress || !_levelTxt) Core::ZLog::E(TAG, gameObject()->Name() + ": the bar needs progress and levelTxt");
    Core::EventManager::Subscribe<Core::UserVipUpdateEvent>(
        this, Core::EventHandler::Bind<&UserWithdrawLevelBar::OnVipUpdate>(this));
    // Without this the bar would keep the template's values until the first VIP event.
    Refresh();
}

void UserWithdrawLevelBar::Refresh()
{
    Economy::ClientCurrencyManager& currency = Economy::ClientDataManager::CurrencyManager();
    if (_levelTxt) _levelTxt->SetText(std::to_string(currency.VipLevel()));
    if (_progress) _progress->SetValue(currency.GetCurrentVipProgress());
}

void UserWithdrawLevelBar::OnButtonClickEvent(int arg)
{
    Core::AudioManager::PlaySound(Core::AudioSoundCode::click_1);
    if (arg == VipVideo) Host::SdkManager::PlayNormalVideoAd(Host::StatisticUtils::VideoLocation::NormalUserVipBar);
}

}  // namespace Velkgame::Screens
