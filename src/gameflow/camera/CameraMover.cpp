/*
 * Moves the main camera part of the way each frame towards its position plus the input velocity, a
 * target that Restrict clamps first. A main camera must exist before construction, because the
 * constructor already places it.
 */
#include "gameflow/camera/CameraMover.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/Node.h"
#include "framework/input/TouchQueries.h"

namespace yumbo {

CameraMover::CameraMover(const CameraData& cameraData) : _cameraData(cameraData), _camera(Camera::Main()) {
    SetRestrictCameraPosition({0, 0});
}

void CameraMover::SetRestrictCameraPosition(Vec2 position) { SetUnRestrictCameraPosition(Restrict(position)); }

void CameraMover::SetUnRestrictCameraPosition(Vec2 position) { _camera->GetNode().SetPosition(position); }

void CameraMover::MovementUpdate() {
    const Vec2 current = _camera->GetNode().Position();
    const Vec2 target = Restrict(current + TouchQueries::GetInputVelocity());
    // At a MoveSpeed of 0.5, a frame of 0.02 s covers 0.01 of the way.
    const float step = std::clamp(_cameraData.MoveSpeed * Time::Delta(), 0.f, 1.f);
    SetUnRestrictCameraPosition(current + (target - current) * step);
}

Vec2 CameraMover::Restrict(Vec2 position) const {
    // Limits given in the wrong order still yield a result here, while std::clamp is undefined
    // when low exceeds high.
    const auto limit = [](float value, float low, float high) { return value < low ? low : std::min(value, high); };
    Vec2 result = _camera->GetNode().Position();
    if (_cameraData.IsMoveingHorizontal) result.x = limit(position.x, _cameraData.LeftLimit, _cameraData.RightLimit);
    if (_cameraData.IsMoveingVetrical) result.y = limit(position.y, _cameraData.DownLimit, _cameraData.UpLimit);
    return result;
}

}  // namespace yumbo
