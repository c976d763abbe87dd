/*
 * Redraws a jagged line on each LateUpdate, from where the node stood on the first one to where it
 * stands now. The kinks are kept between frames and drawn afresh every 0.05 s, so the flicker does
 * not depend on the frame rate. OnDisable forgets the origin, and the next showing starts a new
 * arc.
 */
#include "presentation/particles/LightningArc.h"

#include "engine/core/Local.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/gfx/LineRenderer.h"

namespace yumbo {
namespace {

constexpr float kKinkSpacing = 0.26f;
constexpr float kKinkReach = 0.1f;
constexpr float kFlickerSeconds = 0.05f;

// Apart from the game's generator, so that the frame rate cannot change the course of a level.
struct Flicker {
    RandomGenerator random;
};

}  // namespace

void LightningArc::OnDisable() {
    _origin.reset();
    for (LineRenderer* line : _lines) line->SetPoints({});
}

void LightningArc::LateUpdate() {
    const Vec2 end = GetNode().Position();
    if (!_origin) _origin = end;
    const float length = Distance(*_origin, end);
    _tip->SetActive(length > 0);
    // Two equal ends have no direction for Normalized to work on.
    if (length == 0) return;

    _untilFlicker -= Time::Delta();
    if (_untilFlicker <= 0) {
        _untilFlicker = kFlickerSeconds;
        _kinks.clear();
    }

    const Vec2 sideways = Rotated(Normalized(end - *_origin), 90) * kKinkReach;
    // A length of 1 gives 3 + 1 = 4 segments, with three bends between the ends. As the arc grows,
    // new kinks are added behind the old ones, which keep their values until the next flicker.
    const auto segments = static_cast<size_t>(length / kKinkSpacing) + 1;
    while (_kinks.size() < segments) _kinks.push_back(Local<Flicker>().random.Range(-1.f, 1.f));

    std::vector<Vec2> points{*_origin};
    for (size_t i = 1; i < segments; ++i)
        points.push_back(Mix(*_origin, end, static_cast<float>(i) / static_cast<float>(segments)) +
                         sideways * _kinks[i]);
    points.push_back(end);
    for (LineRenderer* line : _lines) line->SetPoints(points);
}

}  // namespace yumbo
