// Sizes the camera so that it shows the designed width of the world on a screen of another shape.
#pragma once

#include <optional>

#include "engine/core/Ref.h"
#include "gameflow/camera/CameraConfigs.h"

namespace yumbo {

class Camera;
class IVantoGameManager;

// Nothing when the settings leave a screen of that shape alone.
std::optional<float> FittedCameraSize(const CameraConfigs& configs, float aspect);

class CCameraSizeHandler {
public:
    CCameraSizeHandler(IVantoGameManager* gameManager, Camera* mainCamera);

    void GetCameraConfigs();
    void HandleCameraSizeAccordigToAspecRatio();
    void CalculateSize();

private:
    Ref<IVantoGameManager> _gameManager;
    Ref<Camera> _mainCamera;
    float _sceneSize;  // what the camera goes back to on a screen that is left alone
    CameraConfigs _configs;
};

}  // namespace yumbo
