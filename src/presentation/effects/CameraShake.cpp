/*
 * Shakes the main camera with short position clips, one per trigger, on an animator that
 * ShakeCamera adds when the camera has none and finds again on later calls.
 */
#include "presentation/effects/CameraShake.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/Node.h"

namespace yumbo {
namespace {

// Swings back and forth, by less each time. `reach` is in world units.
Clip Tremor(const char* name, Vec2 reach, int swings) {
    constexpr float swingSeconds = 0.045f;
    Clip clip(name);
    clip.Move("", {{0, {0, 0}}});
    for (int i = 1; i <= swings; ++i) {
        const auto swing = static_cast<float>(i);
        // The sideways sway follows a sine in steps that never match the up-and-down beat, so the
        // path looks irregular. The last factor is 0, which brings the camera back to rest: 7
        // swings end at 0.315 s.
        const Vec2 way{std::sin(swing * 2.4f), i % 2 == 0 ? -1 : 1};
        clip.Move("", {{swing * swingSeconds, reach * way * (1 - swing / static_cast<float>(swings))}});
    }
    return clip;
}

Animator& AddShakes(Node& camera) {
    Animator& animator = camera.Add<Animator>();
    animator.AddClip(Clip("Still"));
    for (const Clip& shake : {Tremor(kShakeThud, {0.04f, 0.07f}, 7), Tremor(kShakeRattle, {0.03f, 0.015f}, 20),
                              Tremor(kShakeQuake, {0.08f, 0.12f}, 12)}) {
        animator.AddClip(shake);
        // The clip's name doubles as its trigger.
        animator.On(shake.Name(), shake.Name());
    }
    return animator;
}

}  // namespace

void ShakeCamera(const char* trigger) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    Animator* animator = camera->GetNode().Get<Animator>();
    (animator ? *animator : AddShakes(camera->GetNode())).SetTrigger(trigger);
}

}  // namespace yumbo
