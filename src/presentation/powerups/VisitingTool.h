// A pooled tool that rises from below the screen to a cell, does its work there, and sinks back to its pool.
#pragma once

#include <optional>

#include "presentation/flyers/PooledEffect.h"

namespace yumbo {

class VisitingTool : public PooledEffect {
public:
    static constexpr float kBelowScreen = -10;

protected:
    void MoveIn(Vec2 start, Vec2 end, Callback<> onArrival);
    void MoveOut(Callback<> onGone = {});
    void OnDisable() override { _target.reset(); }

private:
    void Update() override;

    Vec2 _startPosition{};
    std::optional<Vec2> _target;
    Callback<> _onArrival;
};

}  // namespace yumbo
