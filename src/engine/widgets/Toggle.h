// An on/off control: a click flips it; its check mark (a child object)
// shows while it is on. Toggles in a ToggleGroup (on an ancestor) are
// exclusive: turning one on turns the others off.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "widgets/Selectable.h"

namespace Engine::UI {

class ToggleGroup;

class Toggle : public Selectable {
public:
    // Path of the check mark below the toggle; "" for none.
    std::string checkmarkPath;
    // Whether the toggle joins the nearest ToggleGroup above it (when it
    // awakes, or at its first use when set later).
    bool joinGroup = false;
    std::function<void(bool)> onValueChanged;

    bool isOn() const { return _isOn; }
    // Sets the value; `notify` calls onValueChanged when it changed.
    void SetIsOn(bool on, bool notify = true);
    void Click() override;
    ToggleGroup* Group() const { return _group; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowCheckmark() const;
    void JoinGroup();

    bool _isOn = false;
    ToggleGroup* _group = nullptr;
};

class ToggleGroup : public Component {
public:
    // Whether a click may turn the only toggle that is on off.
    bool allowSwitchOff = false;

    void Add(Toggle* toggle);
    void Remove(Toggle* toggle);
    // Called when `toggle` turned on: the others turn off.
    void TurnedOn(Toggle* toggle);
    // The first toggle that is on, or null.
    Toggle* ActiveToggle() const;

private:
    std::vector<Toggle*> _toggles;
};

}  // namespace Engine::UI
