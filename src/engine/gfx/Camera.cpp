/*
 * Turns world points into screen pixels and back, by the main camera or a given one. Enabling a
 * camera appends it to a list kept with the world and disabling removes it, so the list's last
 * entry is the main one, and the one enabled before it takes over when it goes.
 */
#include "engine/gfx/Camera.h"

#include <vector>

#include "engine/core/Device.h"
#include "engine/core/Local.h"
#include "engine/scene/Node.h"

namespace yumbo {
namespace {

struct EnabledCameras : std::vector<Ref<Camera>> {};

Affine View(Vec2 center, float degrees, float orthographicSize) {
    const Vec2 screen = Device::ScreenSize();
    // With the default size of 4.8 and a height of 1920 this is 1920 / 9.6 = 200. The size must
    // not be 0.
    const float pixelsPerUnit = screen.y / (2 * orthographicSize);
    // The right factor applies first: the centre moves to the origin, and from there to the middle
    // of the screen.
    return Affine::From(screen / 2.f, -degrees, Vec2(pixelsPerUnit)) * Affine{.origin = -center};
}

}  // namespace

Camera* Camera::Main() {
    const auto& cameras = Local<EnabledCameras>();
    return cameras.empty() ? nullptr : cameras.back().Get();
}

Affine Camera::MainWorldToScreen() {
    const Camera* main = Main();
    return main ? main->WorldToScreen() : View({}, 0, kDefaultSize);
}

Vec2 Camera::PointerToWorld(Vec2 pointer) {
    // Pointers count y downwards: on a screen 1920 high, a pointer at 100 is at 1820 here.
    return MainWorldToScreen().Inverse().Apply({pointer.x, Device::ScreenSize().y - pointer.y});
}

Vec2 Camera::WorldToPointer(Vec2 point) {
    const Vec2 screen = MainWorldToScreen().Apply(point);
    return {screen.x, Device::ScreenSize().y - screen.y};
}

float Camera::Aspect() const { return Device::ScreenSize().x / Device::ScreenSize().y; }

Affine Camera::WorldToScreen() const { return View(GetNode().Position(), GetNode().Rotation(), _orthographicSize); }

Vec2 Camera::WorldToScreenPoint(Vec2 point) const { return WorldToScreen().Apply(point); }

Vec2 Camera::ScreenToWorldPoint(Vec2 point) const { return WorldToScreen().Inverse().Apply(point); }

void Camera::OnEnable() { Local<EnabledCameras>().emplace_back(this); }

void Camera::OnDisable() {
    std::erase_if(Local<EnabledCameras>(), [this](const Ref<Camera>& camera) { return camera.Get() == this; });
}

}  // namespace yumbo
