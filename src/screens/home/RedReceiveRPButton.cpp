/*
 * Counts taps on the button and turns a full bar into an award request. The tap count lives only
 * in this object, and RefreshProgress redraws the bar and the full label from it after each
 * change.
 */
#include "home/RedReceiveRPButton.h"

#include "ClientDataManager.h"
#include "GameObject.h"
#include "common/SimpleTipsUI.h"
#include "widgets/ProgressBar.h"
#include "widgets/TemplateLookup.h"

namespace Velkgame::Screens {

bool RedReceiveRPButton::IsRedPointDisplay() const
{
    return Economy::ClientDataManager::DailyReceiveRPManager().HasLeftNum();
}

void RedReceiveRPButton::RefreshProgress()
{
    if (!_progress) {
        _progress = Engine::UI::BindWidget<Engine::UI::ProgressBar>(*gameObject(), ProgressPath, "RedReceiveRPButton");
        _fullTxtGo = Engine::UI::BindNode(*gameObject(), FullTextPath, "RedReceiveRPButton");
    }
    // Both casts are needed, as integer division would give 0 until the bar is full; 3 of 10 taps
    // gives 0.3.
    if (_progress) _progress->SetValue(static_cast<float>(_currentNum) / static_cast<float>(_totalNum));
    if (_fullTxtGo) _fullTxtGo->SetActive(_currentNum >= _totalNum);
}

void RedReceiveRPButton::OnClick()
{
    auto& receive = Economy::ClientDataManager::DailyReceiveRPManager();
    if (!receive.HasLeftNum()) {
        SimpleTipsUI::TipMessage("$tip.no_red_packets");
        return;
    }
    if (_currentNum < _totalNum) {
        ++_currentNum;
        RefreshProgress();
        return;
    }
    _currentNum = 0;
    RefreshProgress();
    receive.RequestAward();
    // This button listens to no event, so it has to recheck its dot itself after claiming.
    CheckRedPoint();
}

}  // namespace Velkgame::Screens
