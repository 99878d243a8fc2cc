// Keeps the board 7.2 world units wide on any screen: whenever the camera's
// object becomes active it sets the orthographic size (half the visible
// height) from the screen's proportions.
#pragma once

#include "Component.h"

namespace Velkgame::Board {

class CameraSizeFitter : public Engine::Component {
public:
    static constexpr float VisibleWidth = 7.2f;

    // 0.5 / (width / height) x 7.2.
    static float OrthographicSize(float screenWidth, float screenHeight);

    float orthographicSize = 0;

protected:
    void OnEnable() override;
};

}  // namespace Velkgame::Board
