/*
 * Draws a line whose tip creeps from start to end in fixed steps and is bent by noise on the way.
 * SetLinePosition sets the ends and puts the tip at the start; FixedUpdate then moves the tip, or
 * runs the callback on arrival, and redraws from Zigzag.
 */
#include "presentation/particles/ThunderboltLine.h"

#include <utility>

#include <glm/gtc/noise.hpp>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/gfx/LineRenderer.h"
#include "presentation/api/VectorExtentions.h"

namespace yumbo {
namespace {

constexpr int kSortingOrder = 120;
constexpr float kGrowthRate = 0.7f;
constexpr float kArrivalSqrDistance = 0.01f;
constexpr float kVerticalDifference = 2.5564f;

float Noise(Vec2 point, float phase) { return glm::perlin(glm::vec3(point, 0) + phase); }

}  // namespace

void ThunderboltLine::SetLinePosition(Vec2 startPosition, Vec2 endPosition, Callback<> callBack) {
    LineRenderer& line = GetNode().Require<LineRenderer>();
    line.SetSortingOrder(kSortingOrder);
    line.SetPoints({});
    _targetStartPosition = _tempEndtPos = startPosition;
    _targetEndPosition = endPosition;
    _onEndPosition = std::move(callBack);
    GetNode().Child(0).SetPosition(endPosition);
}

void ThunderboltLine::FixedUpdate() {
    LineRenderer& line = GetNode().Require<LineRenderer>();
    if (!_allowFired) {
        line.SetPoints({});
        return;
    }

    // Arrival means within 0.1 units, the root of 0.01. The callback is swapped out before it
    // runs, so a SetLinePosition made from inside it keeps its new callback.
    if (SqrDistanceFrom(_tempEndtPos, _targetEndPosition) > kArrivalSqrDistance)
        _tempEndtPos = MoveTowards(_tempEndtPos, _targetEndPosition, Time::Delta() * _speedLerp * kGrowthRate);
    else
        std::exchange(_onEndPosition, {})();
    line.SetPoints(Zigzag());
}

// One kink for each whole unit of length.
std::vector<Vec2> ThunderboltLine::Zigzag() const {
    // A length of 5.6 gives 5 zigs and kinks at 1 to 4; below 2 the line is straight.
    const float zigs = std::floor(Distance(_targetStartPosition, _tempEndtPos));
    // zigs cancels out in the offset below, so the swing depends not on length but on the noise,
    // _vibration and this random factor, drawn anew at each step.
    const float scale = zigs / 7 * Random::Range(4 / 3.f, 1.5f);
    const float time = static_cast<float>(Time::Now()) * _speed;

    std::vector<Vec2> points{_targetStartPosition};
    for (int kink = 1; kink < static_cast<int>(zigs); ++kink) {
        const auto along = static_cast<float>(kink);
        const Vec2 point = MoveTowards(_targetStartPosition, _tempEndtPos, along);
        const Vec2 noise{Noise(point, time * _difference), Noise(point, time * kVerticalDifference)};
        points.push_back(point + noise * (5 * scale * _vibration / zigs));
    }
    points.push_back(_tempEndtPos);
    return points;
}

}  // namespace yumbo
