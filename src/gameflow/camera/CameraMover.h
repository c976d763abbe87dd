// Pans the main camera after the player's drag, within limits. Every board fits the screen, so no scene uses it.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace yumbo {

class Camera;

struct CameraData {
    bool IsMoveingHorizontal = false;
    bool IsMoveingVetrical = false;
    float MoveSpeed = 0.5f;  // share of the distance covered in a second
    float LeftLimit = -3.4f;
    float RightLimit = 6;
    float UpLimit = 7;
    float DownLimit = -6;
};

class CameraMover {
public:
    explicit CameraMover(const CameraData& cameraData);

    // An axis along which the camera may not pan keeps its value.
    void SetRestrictCameraPosition(Vec2 position);
    void SetUnRestrictCameraPosition(Vec2 position);
    // To be called every frame.
    void MovementUpdate();

private:
    Vec2 Restrict(Vec2 position) const;

    CameraData _cameraData;
    Ref<Camera> _camera;
};

}  // namespace yumbo
