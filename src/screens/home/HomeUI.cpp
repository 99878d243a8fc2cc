#include "screens/home/HomeUI.h"

#include "cat/model/CatManager.h"
#include "cat/model/FishManager.h"
#include "cat/scene/CatController.h"
#include "cat/scene/CatUtils.h"
#include "cat/scene/FishBar.h"
#include "core/events/EventManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Template.h"
#include "engine/ui/Text.h"

namespace Velkgame::Core {
namespace {

template <class T>
void Register(const char* type)
{
    Engine::UI::ComponentFactories::Register(
        type, [](Engine::GameObject& object, const Engine::UI::TemplateProps&, const Engine::UI::Prefab&) {
            object.AddComponent<T>();
        });
}

}  // namespace

void HomeUI::RegisterClasses()
{
    Register<HomeUI>("HomeUI");
    Register<Cat::FishBar>("FishBar");
}

void HomeUI::OnUIAwake()
{
    _catIcon = ChildComponent<Engine::UI::Image>("buyBtn/catIcon");
    _priceTMP = ChildComponent<Engine::UI::Text>("buyBtn/priceTMP");
    // Buying changes the board and the fish; either may change the offer.
    EventManager::Subscribe<Cat::CatDataChangeEvent>(EventHandler::Bind<&HomeUI::OnCatDataChange>(this));
    EventManager::Subscribe<Cat::FishDataChangeEvent>(EventHandler::Bind<&HomeUI::OnFishDataChange>(this));
    RefreshBuyButton();
}

void HomeUI::OnUIDestroy()
{
    EventManager::UnSubscribe<Cat::CatDataChangeEvent>(EventHandler::Bind<&HomeUI::OnCatDataChange>(this));
    EventManager::UnSubscribe<Cat::FishDataChangeEvent>(EventHandler::Bind<&HomeUI::OnFishDataChange>(this));
}

// A handler holds one subscription, so each event has its own.
void HomeUI::OnCatDataChange(EventBase&) { RefreshBuyButton(); }

void HomeUI::OnFishDataChange(EventBase&) { RefreshBuyButton(); }

void HomeUI::RefreshBuyButton()
{
    Cat::CatManager& cats = Cat::CatManager::Instance();
    const int waiting = cats.WaitingCatId();
    if (_catIcon) _catIcon->picture = Cat::CatUtils::GetCatHeadIcon(waiting);
    if (_priceTMP) {
        _priceTMP->SetText(cats.GetCatPriceText(waiting));
        // Red when the fish do not reach the price, so a failed tap explains itself.
        const bool affordable = Cat::FishManager::Instance().HasNum(cats.GetCatPrice(waiting));
        _priceTMP->style.color = affordable ? Engine::Color{1, 1, 1, 1} : Engine::Color{1, 0.85f, 0.8f, 1};
    }
}

void HomeUI::OnButtonClickEvent(int arg)
{
    UIBase::OnButtonClickEvent(arg);
    if (arg == Buy) Cat::CatController::BuyWaitingCat();
}

}  // namespace Velkgame::Core
