/*
 * Builds the blasts, rocket flights and landings of the board as node trees, and registers each
 * builder under the name by which the effect is fetched. A builder fills an empty root with
 * pictures and particle systems and, where something has to move, one clip for PlayOnce. Clip keys
 * and particle delays are separate clocks that both count from the start of the effect, so a
 * moment such as the blast has to be given to both. AddExplosion does this for the two bomb
 * effects, which differ in reach, wind-up and shake.
 */
#include "engine/scene/Assets.h"
#include "framework/pools/PoolRegistry.h"
#include "presentation/effects/CameraShake.h"
#include "presentation/effects/EffectKit.h"
#include "presentation/effects/EffectTemplates.h"
#include "presentation/particles/ParticleManagement.h"

namespace yumbo {
namespace {

using namespace effect;

constexpr const char* kBombSprite = "board/bomb";
// The boosts' own timings, which the wind-ups below lead up to.
constexpr float kBombBombBlast = 0.5f;
constexpr float kBombRocketLaunch = 1.15f;

// Tinted with the cube's colour.
void BuildCubeBurst(Node& root) {
    // The chunks fly off between 15 and 165 degrees, so none starts downwards, and gravity brings
    // them back: one that leaves straight up at 4 units a second turns after about 0.27 s.
    EmitOnce(root, {.sprites = {Sprite("effects/chunk"), Sprite("effects/chunk"), Sprite("effects/shard")},
                    .burst = 7,
                    .area = {0.4f, 0.4f},
                    .lifetime = {0.5f, 0.8f},
                    .direction = {15, 165},
                    .speed = {1.4f, 4},
                    .gravity = 15,
                    .size = {0.15f, 0.28f},
                    .endScale = 0.3f,
                    .rotation = {0, 360},
                    .spin = {-420, 420},
                    .fadeOut = 0.15f,
                    .sortingOrder = kDebrisOrder});
    AddParticles(root, "Pop",
                 {.sprites = {Sprite("effects/pop")},
                  .burst = 1,
                  .lifetime = 0.22f,
                  .size = 0.55f,
                  .endScale = 1.8f,
                  .rotation = {0, 45},
                  .fadeOut = 0.7f,
                  .sortingOrder = kSmokeOrder});
}

// Two rockets fly apart along the node's x axis, just ahead of the cells that they clear.
void BuildRocketPair(Node& root) {
    // Shared by the emitters and the flight keys, so that a rocket stops smoking at the moment its
    // flight ends.
    constexpr float flightSeconds = 0.72f;
    // Behind the rocket, which heads along its own positive x.
    constexpr Vec2 exhaust{-0.3f, 0};
    AddParticles(root, "Flash", Flash(1.5f, kCream));

    Clip fly("Fly");
    // Both lanes use the same keys. The lane turned by 180 degrees mirrors them, so one rocket
    // ends at 9.9 on the root's x axis and the other at -9.9.
    for (float degrees : {0.f, 180.f}) {
        Node& lane = root.AddChild("Lane");
        lane.SetLocalRotation(degrees);
        Node& rocket = AddPicture(lane, "Rocket", {.sprite = "effects/rocket"});
        // In world space the puffs stay where they were emitted and draw a trail. In the rocket's
        // own space they would travel along with it.
        AddParticles(rocket, "Smoke",
                     {.sprites = {Sprite("fx/puff")},
                      .rate = 75,
                      .duration = flightSeconds,
                      .area = {0.1f, 0.14f},
                      .lifetime = {0.25f, 0.42f},
                      .speed = {0, 0.5f},
                      .size = {0.26f, 0.44f},
                      .endScale = 0,
                      .rotation = {0, 360},
                      .worldSpace = true,
                      .sortingOrder = kSmokeOrder},
                     exhaust);
        AddParticles(rocket, "Sparks",
                     {.sprites = {Sprite("fx/spark")},
                      .rate = 55,
                      .duration = flightSeconds,
                      .area = {0.1f, 0.3f},
                      .lifetime = {0.25f, 0.5f},
                      .speed = {0.3f, 1.2f},
                      .size = {0.18f, 0.34f},
                      .endScale = 0,
                      .colors = {kGold, kEmber},
                      .worldSpace = true,
                      .sortingOrder = kLightOrder},
                     exhaust);
        // A short push to 0.35, then steady flight: 9.55 units in 0.64 s, about 15 units a second.
        // A change to either number shifts the rockets against the cells being cleared.
        fly.Place(rocket, {{0, {0, 0}}, {0.08f, {0.35f, 0}, Ease::InQuad}, {flightSeconds, {9.9f, 0}, Ease::Linear}})
            .Stretch(rocket, {{0, {0.5f, 1.1f}}, {0.14f, {1.1f, 0.95f}}});
    }
    // Runs to 1.12 s, which gives the trail 0.4 s to thin out after the flight.
    PlayOnce(root, fly.Lasts(flightSeconds + 0.4f));
}

// `reach` is how far from the centre the blast clears.
void AddExplosion(Node& root, Clip& clip, float reach, float at, const char* shake) {
    // A little wider than the cleared circle: a reach of 2.1 gives 4.83 units, against a diameter
    // of 4.2.
    Node& fireball = AddPicture(root, "Fireball", {.sprite = "effects/blast", .width = reach * 2.3f});
    // The keys go on the caller's clip, which the caller still has to play. The shake event keeps
    // the pointer and no copy of the text, so `shake` must outlive the clip, as the kShake
    // constants do.
    clip.Scale(fireball, {{at, 0}, {at + 0.1f, 1, Ease::OutCubic}, {at + 0.18f, 1.05f}, {at + 0.34f, 0, Ease::InCubic}})
        .Rotate(fireball, {{at, -15}, {at + 0.34f, 20, Ease::Linear}})
        .Event(at + 0.02f, Unowned([shake] { ShakeCamera(shake); }))
        .Lasts(at + 0.9f);
    // These wait by their own delay, not by the clip, hence `at` once more. The spark count is cut
    // to a whole number: a reach of 0.9 gives 12.6, so 12 sparks.
    AddParticles(root, "Flash", Flash(reach * 3.4f, kGold.WithAlpha(0.7f), at));
    AddParticles(root, "Wave", Shockwave(reach * 3.2f, kCream, at));
    AddParticles(root, "Sparks", Sparks(static_cast<int>(reach * 14), reach * 1.6f, {kGold, kEmber, kCream}, at));
}

// Has no wind-up: the fireball grows from the first frame and the camera thuds 0.02 s later.
void BuildBombBlast(Node& root) {
    Clip clip("Blast");
    AddExplosion(root, clip, 0.9f, 0, kShakeThud);
    PlayOnce(root, clip);
}

void BuildFog(Node& root) { EmitOnce(root, Smoke(12, 1, 0.06f)); }

void BuildBombBomb(Node& root) {
    constexpr float blast = kBombBombBlast;
    AddPicture(root, "Glow", {.sprite = "fx/glow", .order = kLightOrder, .width = 3.4f, .color = kEmber});
    AddPicture(root, "Bomb", {.sprite = kBombSprite});

    // The tracks find the nodes by the names given above, so a rename has to be made in both
    // places. The bomb swells in pulses and trembles from 0.1 s up to the blast at 0.5 s. It
    // disappears at 0.55 s, when the fireball is already growing, and the key at 0 shows it again
    // if the clip is replayed.
    Clip clip("Blast");
    clip.Scale("Bomb", {{0, 1}, {0.14f, 1.9f, Ease::OutBack}, {0.24f, 1.7f}, {0.36f, 2.5f}, {0.42f, 2.3f}, {blast, 3}})
        .Shake("Bomb", 0.1f, blast - 0.1f, 12)
        .Tint("Bomb", {{0.2f, Color::White()}, {blast, Color::Hex(0xff9070)}})
        .Show("Bomb", {{0, true}, {blast + 0.05f, false}})
        .Scale("Glow", {{0, 0}, {blast, 1}, {blast + 0.2f, 0}});
    AddExplosion(root, clip, 2.1f, blast, kShakeQuake);
    AddParticles(root, "Smoke", Smoke(26, 2.2f, blast + 0.06f));
    AddParticles(root, "Stars", Stars(14, 2.6f, blast));
    PlayOnce(root, clip.Lasts(3));
}

// Rockets whirl round a bomb, faster and faster, until it throws them off.
void BuildBombRocket(Node& root) {
    constexpr float launch = kBombRocketLaunch;
    // Holds all that vanishes at the launch, so that one scale track removes it. The flash, wave
    // and smoke hang on the root instead and keep their size.
    Node& whirl = root.AddChild("Whirl");
    AddPicture(whirl, "Glow", {.sprite = "fx/glow", .order = kLightOrder, .width = 3, .color = kGold});
    Node& bomb = AddPicture(whirl, "Bomb", {.sprite = kBombSprite, .width = 0.85f});
    Node& orbit = whirl.AddChild("Orbit");
    for (float degrees : {0.f, 120.f, 240.f}) {
        // Turning the place and the picture by the same angle makes each rocket point along the
        // circle, the way the orbit turns. At 120 degrees it sits at about (0.54, 0.31).
        Node& rocket = AddPicture(orbit, "Rocket",
                                  {.sprite = "effects/rocket", .position = Rotated({0, -0.62f}, degrees), .width = 1});
        rocket.SetLocalRotation(degrees);
    }
    AddParticles(root, "Flash", Flash(3.5f, kCream, launch));
    AddParticles(root, "Wave", Shockwave(3.2f, kGold, launch));
    AddParticles(root, "Smoke", Smoke(10, 0.9f, launch));

    // The orbit makes three full turns, speeding up as it goes. No rocket flies off in this
    // effect: the whirl shrinks to nothing by 0.08 s after the launch, under the flash.
    Clip clip("Whirl");
    clip.Scale(whirl,
               {{0, 0.5f}, {0.25f, 1.1f, Ease::OutBack}, {launch - 0.15f, 1.35f}, {launch + 0.08f, 0, Ease::InBack}})
        .Rotate(orbit, {{0, 0}, {launch + 0.08f, 1080, Ease::InSine}})
        .Shake(bomb, 0.3f, launch - 0.3f, 14)
        .Event(launch, Unowned([] { ShakeCamera(kShakeThud); }));
    PlayOnce(root, clip.Lasts(launch + 0.8f));
}

// A boost thumps down on the board.
void BuildBoostLanding(Node& root) {
    EmitOnce(root, Shockwave(1.6f, kCream));
    AddParticles(root, "Dust", Smoke(7, 0.45f));
    AddParticles(root, "Stars", Stars(6, 0.9f));
}

}  // namespace

void RegisterBlastEffects() {
    RegisterPool({PARTICLE_BUNDLE_NAME, "ParticleBead", 40}, BuildCubeBurst);
    RegisterPool({PARTICLE_BUNDLE_NAME, "RocketParticle", 4}, BuildRocketPair);
    // The same look under a second name, so a change to BuildRocketPair shows in both pools.
    RegisterPool({PARTICLE_BUNDLE_NAME, ParticleManagement::ROCKET_EFFECT_PARTICLE_NAME, 6}, BuildRocketPair);
    RegisterPool({PARTICLE_BUNDLE_NAME, "ParticleBomb", 4}, BuildBombBlast);
    RegisterPool({PARTICLE_BUNDLE_NAME, "FogParticle", 4}, BuildFog);
    RegisterPool({PARTICLE_BUNDLE_NAME, "BombRocketEffect", 1}, BuildBombRocket);
    RegisterPool({PARTICLE_BUNDLE_NAME, "OnBuiltUpBoostParticle", 3}, BuildBoostLanding);
    // A plain template and not a pool, unlike the others.
    Assets::AddTemplate(PARTICLE_BUNDLE_NAME, ParticleManagement::BOMB_BOMB_PARTICLE, BuildBombBomb);
}

}  // namespace yumbo
