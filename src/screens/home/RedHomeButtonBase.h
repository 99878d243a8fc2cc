// The base of the home screen's entry buttons into the reward economy. Each
// button decides by itself whether it exists in this program (IsEnable) and
// whether its red dot, the child named "redpoint", shows. A click plays the
// click sound; the button acts only for argument 0. Buttons that refresh
// their dot on events list them with ListenRedPoint<E>() in OnButtonAwake;
// the subscriptions end with the button.
#pragma once

#include <string_view>

#include "Component.h"
#include "events/EventBase.h"
#include "events/EventManager.h"
#include "widgets/IButtonClickHandler.h"

namespace Velkgame::Screens {

class RedHomeButtonBase : public Engine::Component, public Engine::UI::IButtonClickHandler {
public:
    static constexpr std::string_view RedPointChildName = "redpoint";

    virtual bool IsEnable() const = 0;
    virtual bool IsRedPointDisplay() const { return false; }

    // Shows the "redpoint" child exactly when IsRedPointDisplay; a button
    // without one is left as it is.
    void CheckRedPoint();

    void OnButtonClickEvent(int arg) override;

protected:
    void Awake() final;
    void OnDestroy() final;

    // After the base's creation steps (activation, red dot).
    virtual void OnButtonAwake() {}
    virtual void OnButtonDestroy() {}
    // The button's action (argument 0), after the click sound.
    virtual void OnClick() {}

    // Refreshes the red dot on every E until the button is destroyed.
    template <class E>
    void ListenRedPoint()
    {
        Core::EventManager::Subscribe<E>(this, Core::EventHandler::Bind<&RedHomeButtonBase::OnRedPointEvent<E>>(this));
    }

private:
    // One handler per event class: the bus takes a handler for one class only.
    template <class E>
    void OnRedPointEvent(Core::EventBase&)
    {
        CheckRedPoint();
    }
};

}  // namespace Velkgame::Screens
