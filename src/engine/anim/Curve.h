// A smooth function through a few points, level outside them. It never overshoots between two points, so a curve whose
// points are all positive is positive throughout. In settings it is written [[time, value], ...].
#pragma once

#include <initializer_list>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"

namespace yumbo {

class Curve {
public:
    Curve() = default;
    Curve(std::initializer_list<Vec2> points) : Curve(std::vector<Vec2>(points)) {}
    explicit Curve(std::vector<Vec2> points);

    // An empty curve gives 0.
    float Evaluate(float time) const;
    const std::vector<Vec2>& Points() const { return _points; }

private:
    float SlopeAt(size_t index) const;

    std::vector<Vec2> _points;
};

void ReadJson(const nlohmann::ordered_json& in, Curve& curve);
void WriteJson(nlohmann::ordered_json& out, const Curve& curve);

}  // namespace yumbo
