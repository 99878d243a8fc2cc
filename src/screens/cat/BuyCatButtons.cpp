/*
 * Offers the waiting cat on the home screen in one of two views: a purchase at its price when the
 * fish suffice, or a reward video when they do not. Refresh decides between them from CatManager
 * and FishManager, and runs at Start and on every fish, cat or language event. A press goes to the
 * board for a purchase, or to the video, whose callback claims the fish and plays the rain.
 */
#include "cat/BuyCatButtons.h"

#include <string>

#include "CatManager.h"
#include "FishManager.h"
#include "GlobalParamManager.h"
#include "GoldUtils.h"
#include "PanelRewards.h"
#include "SdkManager.h"
#include "StatisticUtils.h"
#include "Strings.h"
#include "audio/AudioManager.h"
#include "cat/BoardBridge.h"
#include "cat/PanelSupport.h"
#include "events/CoreEvents.h"
#include "events/EventManager.h"
#include "log/ZLog.h"
#include "widgets/Image.h"
#include "widgets/ProgressBar.h"
#include "widgets/Text.h"

namespace Velkgame::Screens {

using Core::EventHandler;

BuyCatButtons* BuyCatButtons::Mount(Engine::GameObject* parent)
{
    return Panels::Mount<BuyCatButtons>(TemplatePath, parent);
}

void BuyCatButtons::Awake()
{
    // These paths must match the node names of the template; Refresh writes to whatever was found
    // here.
    _icon = Panels::Widget<Engine::UI::Image>(gameObject(), "icon");
    _normalView = Panels::Node(gameObject(), "normal");
    _levelTMP = Panels::Widget<Engine::UI::Text>(gameObject(), "normal/levelBadge/levelTMP");
    _priceTMP = Panels::Widget<Engine::UI::Text>(gameObject(), "normal/priceTMP");
    _videoView = Panels::Node(gameObject(), "video");
    _speedTMP = Panels::Widget<Engine::UI::Text>(gameObject(), "video/speedTMP");
    _progressBar = Panels::Widget<Engine::UI::ProgressBar>(gameObject(), "video/progressBar");
    _needTMP = Panels::Widget<Engine::UI::Text>(gameObject(), "video/progressBar/needTMP");
    // A change in fish can flip the view, while a change in cats can bring another waiting cat,
    // price or output speed.
    Core::EventManager::Subscribe<Core::FishDataChangeEvent>(this,
                                                             EventHandler::Bind<&BuyCatButtons::OnFishDataChangeEvent>(
                                                                 this));
    Core::EventManager::Subscribe<Core::CatDataChangeEvent>(this,
                                                            EventHandler::Bind<&BuyCatButtons::OnCatDataChangeEvent>(
                                                                this));
    // A new language writes the prices and the speed again.
    Core::EventManager::Subscribe<Core::TextsChangedEvent>(this,
                                                           EventHandler::Bind<&BuyCatButtons::OnTextsChangedEvent>(
                                                               this));
}

void BuyCatButtons::Start() { Refresh(); }

void BuyCatButtons::OnFishDataChangeEvent(Core::EventBase&) { Refresh(); }
void BuyCatButtons::OnCatDataChangeEvent(Core::EventBase&) { Refresh(); }
void BuyCatButtons::OnTextsChangedEvent(Core::EventBase&) { Refresh(); }

void BuyCatButtons::Refresh()
{
    Cat::CatManager& cats = Cat::CatManager::Instance();
    const auto td = cats.WaitingCatTd();
    // Without a table row there is no price or level to show, so the last drawn view stays as it
    // was.
    if (!td) {
        Core::ZLog::E(TAG, "Refresh; td==null; id=" + std::to_string(cats.WaitingCatId()));
        return;
    }
    const double price = cats.GetCatPrice(td->Id);
    const double fish = Cat::FishManager::Instance().FishNum();
    // An exact match is enough: with a price of 500, 500 fish show the purchase and 499 the video.
    const bool canPay = fish >= price;
    Panels::SetShown(_normalView, canPay);
    Panels::SetShown(_videoView, !canPay);
    if (canPay) {
        Panels::SetText(_levelTMP, std::to_string(td->Lv));
        Panels::SetText(_priceTMP, cats.WaitingCatPriceText());
    } else {
        // The video offer keeps the cat's price in sight, and what is missing.
        Panels::SetText(_speedTMP,
                        Engine::Strings::Format("buy.price_and_speed",
                                                {cats.WaitingCatPriceText(), cats.AutoFishOutputSumPerSecText()}));
        // This branch has fish below price, so with a fish count of zero or more the divisor is
        // above zero. With 300 fish and a price of 1200 the bar stands at 0.25 and the label
        // reports 900 short.
        if (_progressBar) _progressBar->SetValue(static_cast<float>(fish / price));
        Panels::SetText(_needTMP,
                        Engine::Strings::Format("buy.short", {Cat::GoldUtils::ConvertNumAbbreviation(price - fish)}));
    }
    // Refresh runs on every fish change, so the picture is set again only when the waiting cat is
    // a different one.
    if (td->Id != _waitingCatId) {
        Panels::ShowCatBody(_icon, *td);
        _waitingCatId = td->Id;
    }
}

void BuyCatButtons::OnButtonClickEvent(int arg)
{
    Core::AudioManager::PlaySound(Core::AudioSoundCode::click_1);
    if (arg == Buy) {
        BoardBridge::BuyWaitingCat();
    } else if (arg == Video) {
        // Taken at the press and captured by value, so the callback does not touch this button.
        const Engine::Vec2 from = Panels::ScreenCentre(gameObject());
        Host::SdkManager::PlayNormalVideoAd(Host::StatisticUtils::VideoLocation::NormalBuyCat, [from] {
            // The fish are claimed while the argument is evaluated, before FishRain looks for a
            // fish bar, so the claim is made even when there is no bar to play the rain.
            BoardBridge::FishRain(from, CatPlay::PanelRewards::ReceiveBuyVideoFish());
        });
    }
}

}  // namespace Velkgame::Screens
