// The base of the red-packet screens (reward popups, deposit, dividend,
// withdraw): a screen that exists only when its feature is enabled in this
// program. Its object is made active on creation exactly when IsEnable.
#pragma once

#include "ui/UIBase.h"

namespace Velkgame::Screens {

class RedUIBase : public Core::UIBase {
public:
    virtual bool IsEnable() const { return true; }

protected:
    // Subclasses that add their own creation steps call this first.
    void OnUIAwake() override;
};

}  // namespace Velkgame::Screens
