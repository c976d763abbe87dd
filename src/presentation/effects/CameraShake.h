#pragma once

namespace yumbo {

// The triggers of the main camera's animator.
inline constexpr const char* kShakeThud = "Play";
inline constexpr const char* kShakeRattle = "pizzaCutter";
inline constexpr const char* kShakeQuake = "CubeCube";

// Gives the camera its shakes at the first call. Does nothing without a camera.
void ShakeCamera(const char* trigger);

}  // namespace yumbo
