/*
 * Refits the main camera when its aspect differs from the last one fitted and broadcasts the
 * resulting size; without a camera FollowWindow does nothing.
 */
#include "gameflow/camera/FCameraManager.h"

#include "engine/core/Log.h"
#include "engine/gfx/Camera.h"
#include "framework/events/IEventManager.h"
#include "gameflow/api/IVantoGameManager.h"

namespace yumbo {

FCameraManager::FCameraManager(IVantoGameManager& gameManager)
    : _mainCamera(Camera::Main()), _cameraSizeHandler(&gameManager, Camera::Main()) {
    if (!_mainCamera) Log::Warning("There is no main camera in the scene.");
    _cameraSizeHandler.GetCameraConfigs();
    // _fittedAspect is still 0, so this call fits a camera of any other aspect.
    FollowWindow();
}

void FCameraManager::FollowWindow() {
    if (!_mainCamera || _mainCamera->Aspect() == _fittedAspect) return;
    _fittedAspect = _mainCamera->Aspect();
    _cameraSizeHandler.HandleCameraSizeAccordigToAspecRatio();
    Events().BroadcastEvent(ETypeEvent::OnChangeSizeCamera, _mainCamera->OrthographicSize());
}

}  // namespace yumbo
