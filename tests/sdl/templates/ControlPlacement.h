// The placement check over an opened screen: every control a player can
// press (a button, a toggle), with the pictures and texts it shows (its
// caption plate, a count badge), lies on the screen and outside its unsafe
// insets, and no two of them overlap, so a press always reaches the control
// the player sees and no caption covers another button.
#pragma once

#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace TemplateChecks {

// What is wrong with the controls below `screen` ("HomeUI/signBtn overlaps
// HomeUI/luckyWheelBtn"), in the current design space and its insets.
// Controls hidden or clipped away by a mask are not counted.
std::vector<std::string> CheckControls(const Engine::GameObject& screen);

}  // namespace TemplateChecks
