// The base of every screen and popup: its code, its open parameters and the
// hooks the UI manager and the engine drive, in this order of declaration:
// OnUIAwake (created), OnUIStart (before the first update), OnUIEnable
// (shown), OnUIDisable (hidden), OnUIOpen (parameters set, and every later
// open), OnUIDestroy (destroyed). Buttons of the screen's template call
// OnButtonClickEvent with their argument; the base plays the click sound.
#pragma once

#include <string>
#include <string_view>

#include "Component.h"
#include "GameObject.h"
#include "ui/UIExtraParam.h"
#include "ui/UINameCode.h"
#include "widgets/IButtonClickHandler.h"
#include "widgets/TemplateLookup.h"

namespace Velkgame::Core {

class UIBase : public Engine::Component, public Engine::UI::IButtonClickHandler {
public:
    static constexpr std::string_view TAG = "[UIBase]";

    UIBase() : _extraParam(UIExtraParam::GetInstance()) {}

    UINameCode UICode() const { return _uiCode; }
    void SetUICode(UINameCode code) { _uiCode = code; }

    UIExtraParam& ExtraParam();
    // Replaces the parameters; the old set is dropped.
    void SetExtraParam(UIExtraParamPtr extraParam) { _extraParam = std::move(extraParam); }
    void ClearExtraParam() { ExtraParam().Reset(); }
    void ReleaseExtraParam() { _extraParam.reset(); }

    virtual void OnUIAwake() {}
    virtual void OnUIStart() {}
    virtual void OnUIEnable() {}
    virtual void OnUIDisable() {}
    virtual void OnUIOpen() {}
    virtual void OnUIDestroy() {}
    // Asks the UI manager to destroy this screen (at the end of the frame).
    virtual void DestroySelf();
    void OnButtonClickEvent(int arg) override;

protected:
    void Awake() final { OnUIAwake(); }
    void Start() final { OnUIStart(); }
    void OnEnable() final { OnUIEnable(); }
    void OnDisable() final { OnUIDisable(); }
    void OnDestroy() final;

    // A child of the screen by path ("todoPanel/loginBtn"); a missing one is
    // logged and recorded with the screen's name and template (see
    // engine/widgets/TemplateLookup.h), so a template and its class that disagree
    // are found at once.
    Engine::GameObject* Child(std::string_view path) const
    {
        return Engine::UI::BindNode(*gameObject(), path, gameObject()->Name());
    }
    template <class T>
    T* ChildComponent(std::string_view path) const
    {
        return Engine::UI::BindWidget<T>(*gameObject(), path, gameObject()->Name());
    }

private:
    UINameCode _uiCode = UINameCode::None;
    UIExtraParamPtr _extraParam;
};

}  // namespace Velkgame::Core
