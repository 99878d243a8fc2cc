// A bar filled to a value between 0 and 1: the fill child's right anchor
// follows the value, so a nine-sliced fill keeps its rounded ends.
#pragma once

#include <string>

#include "Component.h"

namespace Engine::UI {

class ProgressBar : public Component {
public:
    std::string fillPath = "Fill";  // the fill object below the bar

    float value() const { return _value; }
    // Clamped to 0..1.
    void SetValue(float value);

protected:
    void Awake() override { Apply(); }

private:
    void Apply() const;
    float _value = 0;
};

}  // namespace Engine::UI
