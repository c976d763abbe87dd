/*
 * Interpolates sorted points with cubic Hermite pieces. Evaluate finds the two points around a
 * time and asks SlopeAt for the slope at each, so neighbouring pieces meet without a kink.
 */
#include "engine/anim/Curve.h"

#include "engine/core/Record.h"

namespace yumbo {

Curve::Curve(std::vector<Vec2> points) : _points(std::move(points)) {
    // Stable, so points that share a time keep their given order and form a jump.
    std::ranges::stable_sort(_points, {}, [](Vec2 point) { return point.x; });
}

// The harmonic mean of the neighbouring chords, which is what keeps the curve from overshooting.
float Curve::SlopeAt(size_t index) const {
    // Chords 1 and 3 give 2 * 3 / 4 = 1.5. An end point uses its only chord twice. At a peak or a
    // flat stretch the slope is 0.
    const auto chord = [this](size_t from) {
        const Vec2 step = _points[from + 1] - _points[from];
        return step.x > 0 ? step.y / step.x : 0;
    };
    const float before = chord(index == 0 ? 0 : index - 1);
    const float after = chord(index + 1 == _points.size() ? index - 1 : index);
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

float Curve::Evaluate(float time) const {
    if (_points.empty()) return 0;
    // Written as a negation so that NaN also ends here.
    if (!(time > _points.front().x)) return _points.front().y;
    if (time >= _points.back().x) return _points.back().y;
    size_t next = 1;
    while (_points[next].x <= time) ++next;
    const Vec2 from = _points[next - 1];
    const Vec2 to = _points[next];
    const float span = to.x - from.x;
    const float t = (time - from.x) / span;
    const float bend = t * (1 - t) * span * ((1 - t) * SlopeAt(next - 1) - t * SlopeAt(next));
    return Mix(from.y, to.y, t * t * (3 - 2 * t)) + bend;
}

void ReadJson(const Json& in, Curve& curve) { curve = Curve(FromJson<std::vector<Vec2>>(in)); }
void WriteJson(Json& out, const Curve& curve) { WriteJson(out, curve.Points()); }

}  // namespace yumbo
