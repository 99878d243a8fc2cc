// Keeps 7.2 world units over the design's 720 pixels on any screen: whenever
// the camera's object becomes active it sets the orthographic size (half the
// visible height) from the design space's height.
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
