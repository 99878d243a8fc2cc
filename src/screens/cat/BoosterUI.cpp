/*
 * Runs the panel of either booster from the Booster description its constructor passes in. The
 * state is drawn once on opening and again on each change the ticker reports. A Start press checks
 * that an activation is left, then asks for the video, whose callback starts the boost.
 */
#include "cat/BoosterUI.h"

#include <string>

#include "SdkManager.h"
#include "cat/PanelSupport.h"
#include "common/SimpleTipsUI.h"
#include "ui/UIManager.h"
#include "widgets/Text.h"

namespace Velkgame::Screens {

void AutoMergeUI::Open() { Core::UIManager::OpenUI(Core::UINameCode::AutoMergeUI); }
void MultipleOutputUI::Open() { Core::UIManager::OpenUI(Core::UINameCode::MultipleOutputUI); }

void BoosterUI::OnUIAwake()
{
    _leftTimeTMP = ChildComponent<Engine::UI::Text>("panel/timeRow/leftTimeTMP");
    _leftNumText = ChildComponent<Engine::UI::Text>("panel/numRow/leftNumTMP");
    _doingButton = Child("panel/doingBtn");
    _todoButton = Child("panel/todoBtn");
    Refresh();
    _booster.TickerOf().OnMMSSChange(Cat::Ticker::ChangeHandler::Bind<&BoosterUI::OnMMSSChange>(this));
}

void BoosterUI::OnUIDestroy()
{
    _booster.TickerOf().OffMMSSChange(Cat::Ticker::ChangeHandler::Bind<&BoosterUI::OnMMSSChange>(this));
}

void BoosterUI::OnMMSSChange(Cat::Ticker&) { Refresh(); }

void BoosterUI::Refresh()
{
    Cat::CatManager& cats = Cat::CatManager::Instance();
    const Cat::Ticker& ticker = _booster.TickerOf();
    Panels::SetText(_leftTimeTMP, BoosterTimeText(ticker));
    // leftNum is a pointer to a CatManager method, so the inner brackets are needed: a call binds
    // tighter than .* does.
    Panels::SetText(_leftNumText, std::to_string((cats.*_booster.leftNum)()));
    // The two buttons take opposite conditions, so one of them is offered at a time.
    Panels::SetShown(_doingButton, ticker.IsOn());
    Panels::SetShown(_todoButton, !ticker.IsOn());
}

void BoosterUI::OnButtonClickEvent(int arg)
{
    UIBase::OnButtonClickEvent(arg);
    if (arg == Start) {
        if ((Cat::CatManager::Instance().*_booster.isNumLeft)()) {
            // The video may answer after the panel has gone: the success
            // callback needs nothing of it.
            const Booster& booster = _booster;
            // The captured reference leads to the function-local static in Boosters.cpp, which
            // outlives the panel.
            Host::SdkManager::PlayNormalVideoAd(booster.videoLocation, [&booster] { booster.start(); });
        } else {
            Screens::SimpleTipsUI::TipMessage(NoneLeftTip);
        }
    }
    // Reached for every arg, and right after the video is requested, without waiting for its end.
    DestroySelf();
}

}  // namespace Velkgame::Screens
