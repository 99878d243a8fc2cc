/*
 * Switches toggles on and off and keeps those of one group exclusive. Click passes through
 * SetIsOn, which stores the value, updates the check mark, tells the group and then calls the
 * listener. The group answers by calling SetIsOn(false) on its other toggles; as only turning on
 * is reported to the group, this does not loop back.
 */
#include "widgets/Toggle.h"

#include <algorithm>

#include "GameObject.h"

namespace Engine::UI {

void Toggle::Awake()
{
    JoinGroup();
    ShowCheckmark();
}

void Toggle::JoinGroup()
{
    if (!joinGroup || _group || !gameObject()) return;
    for (GameObject* o = gameObject()->Parent(); o && !_group; o = o->Parent()) _group = o->GetComponent<ToggleGroup>();
    if (_group) _group->Add(this);
}

void Toggle::OnDestroy()
{
    if (_group) _group->Remove(this);
    _group = nullptr;
}

void Toggle::ShowCheckmark() const
{
    if (checkmarkPath.empty()) return;
    if (GameObject* mark = gameObject()->Find(checkmarkPath)) mark->SetActive(_isOn);
}

void Toggle::SetIsOn(bool on, bool notify)
{
    // joinGroup may have been set after Awake, so joining is tried again before the value changes.
    JoinGroup();
    if (on == _isOn) return;
    _isOn = on;
    ShowCheckmark();
    // The group goes first, so the other toggles have been told to turn off before this one's
    // listener runs.
    if (on && _group) _group->TurnedOn(this);
    if (notify && onValueChanged) onValueChanged(on);
}

void Toggle::Click()
{
    JoinGroup();
    // Only clicks are held back here; SetIsOn(false) can still leave the group with no toggle on.
    if (_isOn && _group && !_group->allowSwitchOff) return;
    SetIsOn(!_isOn);
}

void ToggleGroup::Add(Toggle* toggle)
{
    if (std::find(_toggles.begin(), _toggles.end(), toggle) == _toggles.end()) _toggles.push_back(toggle);
    // A toggle that is already on when it joins turns the earlier members off.
    if (toggle->isOn()) TurnedOn(toggle);
}

void ToggleGroup::Remove(Toggle* toggle)
{
    _toggles.erase(std::remove(_toggles.begin(), _toggles.end(), toggle), _toggles.end());
}

void ToggleGroup::TurnedOn(Toggle* toggle)
{
    // A copy: turning a toggle off may run code that changes the group.
    const std::vector<Toggle*> others = _toggles;
    for (Toggle* other : others) {
        if (other != toggle) other->SetIsOn(false);
    }
}

Toggle* ToggleGroup::ActiveToggle() const
{
    for (Toggle* toggle : _toggles) {
        if (toggle->isOn()) return toggle;
    }
    return nullptr;
}

}  // namespace Engine::UI
