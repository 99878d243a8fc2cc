#include "CameraSizeFitter.h"

#include "DesignSpace.h"
#include "render/Camera.h"

namespace Velkgame::Board {

float CameraSizeFitter::OrthographicSize(float screenWidth, float screenHeight)
{
    return 0.5f / (screenWidth / screenHeight) * VisibleWidth;
}

void CameraSizeFitter::OnEnable()
{
    // 7.2 units over 720 design pixels; a wider or taller design space shows
    // more of the world at the same scale.
    Engine::Camera& camera = Engine::Camera::Main();
    const Engine::Vec2 design = Engine::DesignSpace::Size();
    orthographicSize = OrthographicSize(Engine::DesignSpace::BaseWidth, design.y);
    camera.visibleWidth = VisibleWidth;
}

}  // namespace Velkgame::Board
