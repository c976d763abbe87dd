/*
 * Computes easing curves from one In shape per family, which Eased mirrors to get the Out and
 * InOut forms. Linear, Step and OutBounce are handled before the family arithmetic.
 */
#include "engine/anim/Ease.h"

#include "engine/core/Math.h"

namespace yumbo {
namespace {

// The families, in the order of Ease, where each has an In, an Out and an InOut.
enum class Family { Quad, Cubic, Sine, Expo, Back };

float In(Family family, float t, float overshoot) {
    switch (family) {
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Sine: return 1 - std::cos(t * kPi / 2);
        case Family::Expo: return std::exp2(10 * (t - 1));
        case Family::Back: return t * t * ((overshoot + 1) * t - overshoot);
    }
    return t;
}

float Bounce(float t) {
    // Four upward parabolas; the lowest one at t is the current bounce.
    const auto arc = [t](float middle, float top) { return 7.5625f * (t - middle) * (t - middle) + top; };
    return std::min({arc(0, 0), arc(1.5f / 2.75f, 0.75f), arc(2.25f / 2.75f, 0.9375f), arc(2.625f / 2.75f, 0.984375f)});
}

}  // namespace

float Eased(Ease ease, float t, float overshoot) {
    // Makes both ends exact: Expo alone would start at 2^-10, and Step gets its final 1 here.
    if (t <= 0 || t >= 1) return Clamp01(t);
    if (ease == Ease::Linear) return t;
    if (ease == Ease::Step) return 0;
    if (ease == Ease::OutBounce) return Bounce(t);
    // Relies on the order of Ease. OutCubic has index 4, so 4 / 3 picks Cubic and 4 % 3 picks Out.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InQuad);
    const auto in = [&](float x) { return In(static_cast<Family>(index / 3), x, overshoot); };
    if (index % 3 == 0) return in(t);
    if (index % 3 == 1) return 1 - in(1 - t);
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace yumbo
