// What a particle system emits. Lengths are in the local units of its node: world units on the board,
// reference units among widgets. Angles are degrees, anticlockwise from the right.
//
//     node.Add<ParticleSystem>(ParticleSettings{
//         .sprites = {Sprite("fx/shard")}, .burst = 8, .lifetime = {0.4f, 0.7f}, .speed = {1, 3},
//         .gravity = 9, .size = {0.12f, 0.2f}, .spin = {-360, 360}, .whenDone = WhenDone::Deactivate});
#pragma once

#include <vector>

#include "engine/gfx/DrawList.h"

namespace yumbo {

// Each particle draws its own value from the range.
struct ParticleRange {
    constexpr ParticleRange(float value = 0) : min(value), max(value) {}
    constexpr ParticleRange(float min, float max) : min(min), max(max) {}

    float min;
    float max;
};

// `Deactivate` switches the node off once the systems of its children have finished too.
enum class WhenDone { Stay, Deactivate, Destroy };

struct ParticleSettings {
    // Each particle shows one of these.
    std::vector<Sprite> sprites;

    // After `delay` seconds come `burst` particles at once, then `rate` a second for `duration` seconds. A looping
    // system then begins again, without the delay.
    int burst = 0;
    float rate = 0;
    float duration = 1;
    float delay = 0;
    bool loop = false;
    bool playOnEnable = true;

    // Particles start anywhere in a box of this size, and then `radius` further along their direction.
    Vec2 area{};
    ParticleRange radius = 0;

    ParticleRange lifetime = 1;
    ParticleRange direction = {0, 360};
    ParticleRange speed = 0;
    float gravity = 0;
    // Speed falls by this factor of e each second.
    float drag = 0;

    // The width at birth; the height follows the sprite. It eases to `endScale` times that.
    ParticleRange size = 0.2f;
    float endScale = 1;
    ParticleRange rotation = 0;
    ParticleRange spin = 0;
    // Turns the sprite's right-hand side the way it flies.
    bool faceDirection = false;
    // Turns over a second, like falling paper.
    float flutter = 0;

    // Each particle takes one of these, times the system's start colour.
    std::vector<Color> colors;
    // The shares of its life in which a particle fades in and out.
    float fadeIn = 0;
    float fadeOut = 0.3f;
    Blend blend = Blend::Alpha;

    // Particles stay behind when the node moves, which makes a trail.
    bool worldSpace = false;
    int sortingOrder = 0;
    WhenDone whenDone = WhenDone::Stay;
};

}  // namespace yumbo
