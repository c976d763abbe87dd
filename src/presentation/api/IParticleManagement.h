// The board's particle effects that belong to no single item: lightning, rocket volleys, frost and fireworks.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/gfx/Sprite.h"

namespace yumbo {

class Node;
enum class ETypeRoket;

class IParticleManagement {
public:
    virtual ~IParticleManagement() = default;

    // The sparkle that the home page puts on its star tournament button.
    virtual Node* StarTorurnamentHint() = 0;
    // Ice creeps over a cell, and over `beadSprite`, moving up (0), down (1), left (2) or right (3).
    virtual void SetIceEffect(int index, Vec2 position, int yIndex, Sprite beadSprite) = 0;
    virtual void SetSnowEffect(Vec2 position, int direction) = 0;
    // The celebration of a won level.
    virtual void OnHappy(int count) = 0;
    // Sends a bolt after a short random wait. The callback runs on arrival, unless the bolts are cleared first.
    virtual void SetThunderboltLine(Vec2 startPosition, Vec2 endPosition, Callback<> calback) = 0;
    virtual void DestroyThunderboltLine() = 0;
    // Fires `count` rockets side by side in each direction of the line.
    virtual void CreateRocketEffect(ETypeRoket typeRoket, Vec2 position, int count) = 0;
    virtual void SetBombBombParticle(Vec2 position) = 0;
    virtual void CameraShakeForCube() = 0;
};

}  // namespace yumbo
