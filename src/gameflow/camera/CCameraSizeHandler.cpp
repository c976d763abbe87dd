/*
 * Works out the orthographic size that keeps the designed width in view and applies it to the
 * camera. GetCameraConfigs has to succeed first: until then the target ratio is 0, and the camera
 * just gets the size it had at construction.
 */
#include "gameflow/camera/CCameraSizeHandler.h"

#include "engine/core/Log.h"
#include "engine/gfx/Camera.h"
#include "gameflow/api/IVantoGameManager.h"
#include "gameflow/root/FSVantoGameManagerConfig.h"

namespace yumbo {

std::optional<float> FittedCameraSize(const CameraConfigs& configs, float aspect) {
    const float target = configs._targetAspectRatio;
    if (target <= 0 || aspect <= 0) return std::nullopt;
    if (aspect == target) return configs._targetOrthographicSize;

    using enum ECameraSizeHandleType;
    const bool isWider = aspect < 1 ? aspect > target : aspect < target;
    // Both equals neither value, so it lets every shape through. With a target of 0.5 and the
    // setting Narrower, a screen of 0.6 is left alone.
    if (configs._cameraSizeHandleType == (isWider ? Narrower : Wider)) return std::nullopt;
    // Size times aspect is half the visible width, and it stays constant: size 5 at 0.5 becomes
    // 6.25 at 0.4, and both give 2.5.
    return configs._targetOrthographicSize * target / aspect;
}

CCameraSizeHandler::CCameraSizeHandler(IVantoGameManager* gameManager, Camera* mainCamera)
    : _gameManager(gameManager), _mainCamera(mainCamera), _sceneSize(mainCamera ? mainCamera->OrthographicSize() : 0) {}

void CCameraSizeHandler::GetCameraConfigs() {
    if (!_gameManager || !_gameManager->Config()) {
        Log::Warning("Can not retrieve camera configuration because game manager is null.");
    } else if (const auto* config = dynamic_cast<const FSVantoGameManagerConfig*>(_gameManager->Config())) {
        _configs = config->_cameraConfigs;
    } else {
        Log::Warning(
            "Can not retrieve camera configuration because can not cast configuration to 'FSVantoGameManagerConfig'");
    }
}

void CCameraSizeHandler::HandleCameraSizeAccordigToAspecRatio() {
    if (!_mainCamera) return;
    // Falling back to the scene's size also undoes an earlier fit.
    _mainCamera->SetOrthographicSize(FittedCameraSize(_configs, _mainCamera->Aspect()).value_or(_sceneSize));
}

void CCameraSizeHandler::CalculateSize() {
    GetCameraConfigs();
    HandleCameraSizeAccordigToAspecRatio();
}

}  // namespace yumbo
