/*
 * Animates nodes on unscaled time: Appear runs once per enabling and then idles, while Spin and
 * Breathe repeat without end.
 */
#include "look/Motions.h"

#include "engine/anim/Ease.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace yumbo::look {
namespace {

constexpr float kAppearSeconds = 0.28f;
// The fade is over in this share of that time.
constexpr float kFadeShare = 0.4f;
constexpr double kBreathSeconds = 1.4;

}  // namespace

void Appear::OnEnable() {
    // The delay is negative time, clamped to progress 0: with 0.1 the motion ends 0.38 seconds
    // after enabling.
    _elapsed = -_delay;
    Show(0);
}

bool Appear::IsOver() const { return _elapsed >= kAppearSeconds; }

void Appear::Update() {
    if (IsOver()) return;
    _elapsed += Time::UnscaledDelta();
    Show(Clamp01(_elapsed / kAppearSeconds));
}

void Appear::Show(float progress) {
    GetNode().SetLocalScale(progress < 1 ? Mix(_fromScale, 1, Eased(Ease::OutBack, progress)) : 1);
    GetNode().SetOpacity(Clamp01(progress / kFadeShare));
}

void Spin::Update() {
    GetNode().SetLocalRotation(std::fmod(GetNode().LocalRotation() - _speed * Time::UnscaledDelta(), 360.0f));
}

void Breathe::Update() {
    // Wrapped in double first, as a float would lose precision in a long run.
    const auto phase = static_cast<float>(std::fmod(Time::UnscaledNow() / kBreathSeconds, 1.0));
    GetNode().SetLocalScale(1 + _amount * std::sin(2 * kPi * phase));
}

// Otherwise the node would keep its scale from mid-breath.
void Breathe::OnDisable() { GetNode().SetLocalScale(1); }

}  // namespace yumbo::look
