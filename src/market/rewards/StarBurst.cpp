/*
 * Wraps a star particle system in an element that can be drawn at different scales.
 */
#include "market/rewards/StarBurst.h"

#include "engine/particles/ParticleSystem.h"

namespace yumbo {

look::Element StarBurst(float scale) {
    // Captures the scale by value, as the function runs later, when the element is built.
    const auto addParticles = [scale](Node& node) {
        // Distances, speeds and sizes follow the scale, but times and the number of stars do not:
        // at 0.6 the radius is 30 and the speed 210 to 510.
        node.Add<ParticleSystem>(ParticleSettings{
            .sprites = {Sprite("fx/star"), Sprite("fx/spark")},
            .burst = 18,
            .duration = 0.1f,
            .playOnEnable = false,
            .radius = 50 * scale,
            .lifetime = {0.5f, 0.9f},
            .speed = {350 * scale, 850 * scale},
            .gravity = 400 * scale,
            .drag = 3,
            .size = {36 * scale, 72 * scale},
            .endScale = 0.3f,
            .spin = {-240, 240},
            .colors = {look::kSunshine, look::kPaleInk, Color::Hex(0xffffff)},
        });
    };
    return look::Element("StarBurst", addParticles).On(look::Middle);
}

}  // namespace yumbo
