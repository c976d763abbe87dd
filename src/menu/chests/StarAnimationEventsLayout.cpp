/*
 * Builds the stars, their flying copies and the clips that drive them. Each star has an original,
 * which the clips pose, and a copy with a trail, which StarAnimationEvents moves by code. There is
 * one clip for each possible count, and its events call back into StarAnimationEvents to play the
 * sound, name the final star and launch each star in turn.
 */
#include "engine/anim/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "look/Kit.h"
#include "menu/chests/StarAnimationEvents.h"

namespace yumbo {
namespace {

using namespace look;

constexpr float kStarSize = 210;
constexpr float kStarPitch = 220;
constexpr float kFanDegrees = 14;
constexpr float kFanDrop = 50;
// Seconds.
constexpr float kPopInterval = 0.15f;
constexpr float kFirstLaunch = 0.85f;
constexpr float kLaunchInterval = 0.25f;

// Particles live in world space, so they stay behind as the star moves on and form a trail. They
// do not play on enable; ShowCopy starts and stops them.
void AddTrail(Node& node) {
    node.Add<ParticleSystem>(ParticleSettings{.sprites = {Sprite("fx/star"), Sprite("fx/spark")},
                                              .rate = 70,
                                              .loop = true,
                                              .playOnEnable = false,
                                              .radius = {0, 50},
                                              .lifetime = {0.3f, 0.6f},
                                              .speed = {20, 120},
                                              .size = {40, 80},
                                              .endScale = 0.2f,
                                              .spin = {-180, 180},
                                              .colors = {kSunshine, kPaleInk},
                                              .worldSpace = true});
}

}  // namespace

void StarAnimationEvents::Build(Node& node) {
    auto& flight = node.Add<StarAnimationEvents>();
    const Element picture = Picture("ui/star").Size(kStarSize);
    for (int i = 0; i < kMostStars; ++i) {
        // Originals and copies are added in the same order, because one index picks out a star in
        // both lists.
        look::Build(node, Stack(Rays(kStarSize * 2), picture).On(Middle).IgnoresTaps().Hidden().Into(flight._stars));
        const Element copy = Stack(Element("Trail", AddTrail), picture).Size(kStarSize);
        look::Build(node, copy.On(Middle).IgnoresTaps().Hidden().Into(flight._copies));
    }

    Animator& animator = node.Add<Animator>();
    flight._animator = animator;
    animator.AddClip(Clip("Idle"));
    for (int count = 1; count <= kMostStars; ++count) {
        Clip clip(TriggerFor(count));
        // Both events come at time 0, ahead of the first launch, so Fly knows which arrival ends
        // the show: index 2 for three stars.
        clip.Event(0, Bind(flight, &StarAnimationEvents::StarChestPlaySound))
            .Event(0, Bind(flight, &StarAnimationEvents::StarAnimationDoneByIndex), count - 1);
        for (int i = 0; i < count; ++i) {
            const Ref<Node> star = flight._stars[i];
            // Steps from the middle of the fan: -1, 0 and 1 for three stars, -0.5 and 0.5 for two,
            // 0 for one. With three, the outer stars stand at x -220 and 220, y -50, turned by 14
            // and -14 degrees.
            const float side = i - (count - 1) / 2.0f;
            // Launches come at 0.85, 1.1 and 1.35 seconds. The third star starts to pop in at 0.3,
            // so the whole fan appears before any star leaves.
            const float launch = kFirstLaunch + i * kLaunchInterval;
            // The original is hidden at the very time that the event launches its copy, so the two
            // are not seen together.
            clip.Show(star, {{0, true}, {launch, false}})
                .Move(star, {{0, {side * kStarPitch, -std::abs(side) * kFanDrop}}})
                .Rotate(star, {{0, -side * kFanDegrees}})
                .PopIn(star, i * kPopInterval)
                .Event(launch, Bind(flight, &StarAnimationEvents::MoveStarToBox), i + 1);
        }
        animator.AddClip(std::move(clip));
        // A clip and its trigger share one name, which ShowStarAnimation gets from TriggerFor as
        // well.
        animator.On(TriggerFor(count), TriggerFor(count));
    }
}

}  // namespace yumbo
