// Easing functions: they map 0..1 onto a path from 0 to 1, which some overshoot.
#pragma once

namespace yumbo {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
    // Holds the old value until the end.
    Step,
};

inline constexpr float kDefaultOvershoot = 1.70158f;

float Eased(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace yumbo
