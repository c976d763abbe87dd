// Fits the main camera to the screen at start-up, and again whenever the window changes shape. The application root
// owns it.
#pragma once

#include "engine/core/Object.h"
#include "gameflow/camera/CCameraSizeHandler.h"

namespace yumbo {

class FCameraManager final : public Object {
public:
    explicit FCameraManager(IVantoGameManager& gameManager);

    Ref<Camera> MainCamera() const { return _mainCamera; }
    // Called every frame.
    void FollowWindow();

private:
    Ref<Camera> _mainCamera;
    CCameraSizeHandler _cameraSizeHandler;
    float _fittedAspect = 0;
};

}  // namespace yumbo
