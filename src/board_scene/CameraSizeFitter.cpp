#include "CameraSizeFitter.h"

#include "render/Camera.h"

namespace Velkgame::Board {

float CameraSizeFitter::OrthographicSize(float screenWidth, float screenHeight)
{
    return 0.5f / (screenWidth / screenHeight) * VisibleWidth;
}

void CameraSizeFitter::OnEnable()
{
    // The frame is letterboxed to the design screen, so its proportions are
    // the screen's the board sees.
    Engine::Camera& camera = Engine::Camera::Main();
    orthographicSize = OrthographicSize(Engine::Camera::DesignWidth, Engine::Camera::DesignHeight);
    camera.visibleWidth = 2 * orthographicSize * (Engine::Camera::DesignWidth / Engine::Camera::DesignHeight);
}

}  // namespace Velkgame::Board
