/*
 * Builds the mixer and the sauce bottle as pooled node trees. Pictures are layered by sorting
 * order, clips move the nodes, and the component on each root receives pointers to the animations,
 * renderers and particles it works with. For the bottle, the pour clip also calls back into the
 * component at fixed times, so its keys, its events and the particle timings have to be kept in
 * step.
 */
#include "engine/anim/Animator.h"
#include "engine/gfx/SpriteRenderer.h"
#include "framework/pools/PoolRegistry.h"
#include "presentation/effects/EffectKit.h"
#include "presentation/effects/EffectTemplates.h"
#include "presentation/powerups/MixerObject.h"
#include "presentation/powerups/Suace.h"

namespace yumbo {
namespace {

using namespace effect;

constexpr int kToolOrder = kOverDisplayOrder + 4;  // over the cubes that fly in

// The root is the middle of the jug, where the cubes land. The body rocks about its foot.
void BuildMixer(Node& root) {
    constexpr Vec2 foot{0, -1.1f};
    constexpr float seconds = MixerObject::kMixingSeconds;
    root.SetLocalScale(1.3f);
    Node& body = root.AddChild("Body");
    AddPicture(body, "Glass",
               {.sprite = "effects/mixer_glass", .order = kOverDisplayOrder - 1, .position = {0, 1.15f}});
    // The body's origin is the foot, so rotating the body pivots there. Its children are measured
    // from the foot: the juice at 1.15 ends up 0.05 above the root's centre, before the root's
    // scale of 1.3.
    body.SetLocalPosition(foot);
    Node& juice =
        AddPicture(body, "Juice", {.sprite = "effects/mixer_juice", .order = kToolOrder, .position = {0, 1.15f}});
    Node& swirl = AddPicture(juice, "Swirl", {.sprite = "effects/mixer_swirl", .order = kToolOrder + 1});
    // From back to front the orders are glass 2999, splashes 3003, juice 3004, swirl 3005, jug
    // 3006 and lid 3007. A cube flying at kOverDisplayOrder, 3000, therefore passes in front of
    // the glass and behind the juice.
    AddPicture(body, "Jug", {.sprite = "effects/mixer", .order = kToolOrder + 2, .position = {0, 0.9f}});
    Node& hinge = body.AddChild("Hinge");
    // The hinge is at the left end of the lid, and the lid's offset of 0.5 brings it back over the
    // middle. Rotating the hinge swings the lid open about that end.
    hinge.SetLocalPosition({-0.5f, 1.72f});
    AddPicture(hinge, "Lid", {.sprite = "effects/mixer_lid", .order = kToolOrder + 3, .position = {0.5f, 0.1f}});
    // Emission stops 0.2 seconds before the mixing time is over, though the last drops live on for
    // up to 0.7. In world space, drops already thrown do not rock with the body.
    Node& splashes = AddParticles(body, "Splashes",
                                  {.sprites = {Sprite("fx/dot")},
                                   .rate = 45,
                                   .duration = seconds - 0.2f,
                                   .area = {0.9f, 0},
                                   .lifetime = {0.4f, 0.7f},
                                   .direction = {30, 150},
                                   .speed = {2, 4},
                                   .gravity = 11,
                                   .size = {0.1f, 0.24f},
                                   .endScale = 0.4f,
                                   .worldSpace = true,
                                   .sortingOrder = kToolOrder - 1},
                                  {0, 1.7f});

    Clip whir(MixerObject::kBodyAnimation);
    // -2160 degrees is six whole turns, so the swirl ends at the angle it started from.
    whir.Fade(juice, {{0, 0}, {0.1f, 1}}).Squash(body, 0, 0.25f).Spin(swirl, seconds, -2160);
    // Each shake lasts 0.3 seconds and the next starts as it ends, giving one unbroken rattle from
    // 0.2 to 1.4. These times are fixed and do not follow kMixingSeconds.
    for (const float start : {0.2f, 0.5f, 0.8f, 1.1f}) whir.Shake(body, start, 0.3f, 7);

    auto& mixer = root.Add<MixerObject>();
    mixer._animationBody = &body.Add<Animation>().AddClip(whir);
    // Closing starts from the 115 degrees at which opening ends, so change both together.
    mixer._animationDoor =
        &hinge.Add<Animation>()
             .AddClip(Clip(MixerObject::OPEN_THE_DOOR).Rotate(hinge, {{0, 0}, {0.25f, 115, Ease::OutBack}}))
             .AddClip(Clip(MixerObject::CLOSE_THE_DOOR).Rotate(hinge, {{0, 115}, {0.15f, 0, Ease::InQuad}}));
    mixer._spriteBody = {&juice.Require<SpriteRenderer>(), &swirl.Require<SpriteRenderer>()};
    mixer._particles = &splashes.Require<ParticleSystem>();
}

// The root is the cell, which the bottle stops a little short of. It stands to the right, and tips over to squirt.
void BuildSauceBottle(Node& root) {
    constexpr Vec2 cell{0, 0.3f};
    constexpr Vec2 nozzle{0.12f, 1};
    constexpr float tipped = 150;
    Node& bottle = root.AddChild("Bottle");
    Node& sauce = AddPicture(bottle, "Sauce", {.sprite = "effects/sauce_fill", .order = kToolOrder});
    AddPicture(bottle, "Glass", {.sprite = "effects/sauce_bottle", .order = kToolOrder + 1});
    // From nozzle to cell is (-0.12, -0.7), a distance of about 0.71 at about 260 degrees. The
    // direction range centres on that angle, and 3.8 * 0.18 carries a drop about 0.68, nearly all
    // the way. Moving either point means working these values out again.
    Node& stream = AddParticles(root, "Stream",
                                {.sprites = {Sprite("fx/dot")},
                                 .rate = 90,
                                 .duration = 0.4f,
                                 .playOnEnable = false,
                                 .lifetime = 0.18f,
                                 .direction = {256, 264},
                                 .speed = 3.8f,
                                 .size = {0.18f, 0.26f},
                                 .fadeOut = 0.05f,
                                 .sortingOrder = kToolOrder - 1},
                                nozzle);
    // A child of the stream, so the offset cell - nozzle puts it on the cell. Its delay equals the
    // lifetime of a stream drop, and so it starts when the first drops arrive.
    AddParticles(stream, "Splash",
                 {.sprites = {Sprite("fx/dot")},
                  .burst = 14,
                  .rate = 40,
                  .duration = 0.35f,
                  .delay = 0.18f,
                  .playOnEnable = false,
                  .lifetime = {0.3f, 0.5f},
                  .direction = {10, 170},
                  .speed = {1.2f, 2.6f},
                  .gravity = 9,
                  .size = {0.1f, 0.22f},
                  .endScale = 0.3f,
                  .sortingOrder = kToolOrder - 1},
                 cell - nozzle);

    auto& suace = root.Add<Suace>();
    constexpr Vec2 standing{0.85f, 0.6f};
    // Places the bottle so that the point 0.72 up its axis meets the nozzle once tipped. Turned by
    // 150 degrees, (0, 0.72) becomes about (-0.36, -0.62), which gives a pouring position of about
    // (0.48, 1.62).
    const Vec2 pouring = nozzle - Rotated({0, 0.72f}, tipped);
    Clip pour("Pour");
    // The bottle is in place and tipped by 0.4. A stream started by the event at 0.5 lands its
    // first drops at 0.68, before the colour event at 0.8, and stops emitting at 0.9, before the
    // bottle turns back at 0.95.
    pour.Place(bottle, {{0, standing}, {0.35f, pouring}, {0.95f, pouring}, {1.2f, standing}})
        .Rotate(bottle, {{0, 0}, {0.4f, tipped, Ease::OutBack}, {0.95f, tipped}, {1.2f, 0}})
        .Stretch(bottle, {{0.4f, {1, 1}}, {0.55f, {0.72f, 1.08f}}, {0.85f, {0.78f, 1.05f}}, {1, {1, 1}, Ease::OutBack}})
        .Event(0.5f, Bind(&suace, &Suace::PlayAnimationFall))
        .Event(0.8f, Bind(&suace, &Suace::ChangeColor))
        .Event(1.2f, Bind(&suace, &Suace::EndAnimationBody));

    Animator& animator = root.Add<Animator>();
    // Idle holds the bottle at the spot where the pour begins and ends, so changing clips causes
    // no jump. The pour is not moved into the animator because its name is still read below.
    animator.AddClip(Clip("Idle").Rest(bottle).Place(bottle, {{0, standing}})).AddClip(pour);
    suace._animationDeform = &animator.On(Suace::kPourTrigger, pour.Name());
    suace._sprite = &sauce.Require<SpriteRenderer>();
    suace._particleFall = &stream.Require<ParticleSystem>();
}

}  // namespace

void RegisterKitchenTools() {
    RegisterPool({.bundle = PARTICLE_BUNDLE_NAME, .name = MixerObject::kPoolName}, BuildMixer);
    RegisterPool({.bundle = PARTICLE_BUNDLE_NAME, .name = Suace::kPoolName}, BuildSauceBottle);
}

}  // namespace yumbo
