/*
 * Shows the time away and the fish made meanwhile, and pays them through one static method for
 * both buttons. The amount on the label is not handed on: ReceiveAt passes only the rate, and the
 * fish that rain are what ReceiveOfflineAward answers. A click does not close the panel by itself;
 * that happens once the award has been taken.
 */
#include "cat/OfflineUI.h"

#include <cstdint>

#include "CatManager.h"
#include "FishManager.h"
#include "GoldUtils.h"
#include "PanelRewards.h"
#include "SdkManager.h"
#include "StatisticUtils.h"
#include "Strings.h"
#include "cat/BoardBridge.h"
#include "cat/PanelSupport.h"
#include "format/NumberFormat.h"
#include "log/ZLog.h"
#include "timer/TimerManager.h"
#include "ui/UIManager.h"
#include "widgets/Text.h"

namespace Velkgame::Screens {

using Core::NumberFormat;

void OfflineUI::Open() { Core::UIManager::OpenUI(Core::UINameCode::OfflineUI); }

void OfflineUI::OnUIAwake()
{
    _timeTMP = ChildComponent<Engine::UI::Text>("panel/timeTMP");
    _numTMP = ChildComponent<Engine::UI::Text>("panel/amountRow/numTMP");
}

void OfflineUI::OnUIOpen()
{
    const std::int64_t s = Core::TimerManager::OfflineSeconds();
    const double award = Cat::CatManager::Instance().GetOfflineFishAward();
    Core::ZLog::D(TAG, "num = " + Panels::PlainNumber(award));
    // Whole hours and minutes: the divisions truncate on purpose.
    const std::int64_t hours = s / 3600;
    // The operators run from left to right, so this is (s % 3600) / 60. For 7384 seconds the parts
    // are 2 hours, 3 minutes and 4 seconds. Hours do not wrap at a day: 100000 seconds give 27, 46
    // and 40.
    const std::int64_t minutes = s % 3600 / 60;
    Panels::SetText(_timeTMP, Engine::Strings::Format("offline.away",
                                                      {NumberFormat::Custom(static_cast<double>(hours), "00") + ":" +
                                                       NumberFormat::Custom(static_cast<double>(minutes), "00") + ":" +
                                                       NumberFormat::Custom(static_cast<double>(s % 60), "00")}));
    Panels::SetText(_numTMP, "+" + Cat::GoldUtils::ConvertNumAbbreviation(award));
}

void OfflineUI::ReceiveAt(int rate, Engine::Vec2 from)
{
    // The award is received first, as an argument of the call, and its result sets the rain. The
    // panel is closed by its name code, as a static method has no instance to destroy.
    BoardBridge::FishRain(from, CatPlay::PanelRewards::ReceiveOfflineAward(rate));
    Core::UIManager::DestroyUI(Core::UINameCode::OfflineUI);
}

void OfflineUI::OnButtonClickEvent(int arg)
{
    UIBase::OnButtonClickEvent(arg);
    // Taken before either branch, since ReceiveAt destroys the panel that holds the label. The
    // video callback gets a copy.
    const Engine::Vec2 from = Panels::ScreenCentre(_numTMP ? _numTMP->gameObject() : nullptr);
    if (arg == Receive) ReceiveAt(1, from);
    // The panel stays open during the video and closes in the callback; if that never comes, the
    // award can still be taken at the single rate.
    if (arg == VideoReceive) {
        Host::SdkManager::PlayNormalVideoAd(Host::StatisticUtils::VideoLocation::NormalOffline,
                                            [from] { ReceiveAt(2, from); });
    }
}

}  // namespace Velkgame::Screens
