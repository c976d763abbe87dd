#include "look/PressFeedback.h"

#include "engine/core/Time.h"
#include "look/ClickSound.h"

namespace yumbo::look {
namespace {

// How much narrower and lower a pressed widget is, as shares of its size; large ones give way by a length instead.
constexpr Vec2 kSquash{0.05f, 0.11f};
constexpr Vec2 kMostGive{26, 20};
constexpr float kStiffness = 900;
constexpr float kDamping = 26;
// Longer steps would make the spring unstable.
constexpr float kLongestStep = 1 / 45.0f;
constexpr float kAtRest = 0.005f;

}  // namespace

void PressFeedback::Awake() {
    _control = GetNode().Require<ui::Control>();
    _control->OnTapped().Add(Bind(this, &PressFeedback::OnTapped));
}

void PressFeedback::OnDisable() {
    _depth = _speed = 0;
    Show();
}

void PressFeedback::OnTapped() {
    _depth = 1;  // a tap can be over before the spring has moved
    if (!_silent) PlayClickSound();
}

void PressFeedback::Update() {
    const float target = _control && _control->IsPressed() ? 1 : 0;
    if (_depth == target && _speed == 0) return;
    const float seconds = std::min(Time::UnscaledDelta(), kLongestStep);
    _speed += ((target - _depth) * kStiffness - _speed * kDamping) * seconds;
    _depth += _speed * seconds;
    if (std::abs(target - _depth) < kAtRest && std::abs(_speed * seconds) < kAtRest) {
        _depth = target;
        _speed = 0;
    }
    Show();
}

void PressFeedback::Show() {
    ui::RectTransform& rect = ui::RectOf(GetNode());
    const Vec2 size = glm::max(rect.PlacedRect().Size(), 1.0f);
    rect.SetSquash(1.0f - glm::min(kSquash, kMostGive / size) * _depth);
}

}  // namespace yumbo::look
