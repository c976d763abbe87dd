// Flies a picture once along a curve with two control points, at an even pace, and then goes back to its pool.
// Switching the flyer off ends the flight without its callback.
#pragma once

#include <optional>

#include "engine/gfx/Sprite.h"
#include "presentation/flyers/PooledEffect.h"

namespace yumbo {

struct CubicPath {
    Vec2 startPoint;
    Vec2 afterStartPoint;
    Vec2 beforeTargetPoint;
    Vec2 targetPoint;
};

class CubicBezierItem : public PooledEffect {
public:
    static constexpr const char* kPoolName = "CubicItem";
    static constexpr const char* kGrowUpAnimation = "GrowUpCubicItem";
    static constexpr float SPEED = 0.7f;  // Flights a second.

    // Tumbles a little on the way.
    void StartMoveCubicItem(Sprite itemSprite, const CubicPath& path, Callback<> onDone);
    // A speed of 0 means SPEED.
    void StartMoveBall(Sprite itemSprite, const CubicPath& path, Callback<> onDone, float customSpeed);
    void PlaySizeUpAnimation();

private:
    void Update() override;
    void OnDisable() override;

    std::optional<CubicPath> _path;
    float _speed = SPEED;
    float _normalTime = 0;
    float _randomRotation = 0;
    Callback<> _onDone;
};

}  // namespace yumbo
