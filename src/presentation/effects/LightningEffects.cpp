/*
 * Builds the lightning arc and the three effects of the colour-clearing cube. The cube effects
 * share one pattern: a charge gathers until the discharge time, and bursts delayed by that same
 * time go off as it collapses. Delays and clip keys are derived from the two constants below, so
 * the parts move together when a constant changes. The effects end themselves through EmitOnce or
 * PlayOnce, whereas the arc is driven by its component.
 */
#include "engine/gfx/LineRenderer.h"
#include "framework/pools/PoolRegistry.h"
#include "presentation/effects/CameraShake.h"
#include "presentation/effects/EffectKit.h"
#include "presentation/effects/EffectTemplates.h"
#include "presentation/particles/LightningArc.h"
#include "presentation/particles/ParticleManagement.h"

namespace yumbo {
namespace {

using namespace effect;

// The colour-clearing cube's own timings, which the charges below lead up to.
constexpr float kDischarge = 1;
constexpr float kDoubleDischarge = 1.1f;

// Little cubes, one sprite for each colour, that start `radius` away and are sucked into the centre.
ParticleSettings Inflow(float radius, float seconds) {
    constexpr float lifetime = 0.35f;
    std::vector<Sprite> chips;
    for (const char* color : {"blue", "green", "yellow", "red", "orange", "purple"})
        chips.emplace_back(std::string("effects/chip_") + color);
    // A chip covers exactly the radius in its lifetime: 1.1 / 0.35 is about 3.14 units a second,
    // negative to point inwards. Emission stops one lifetime early, so with 1 second the last chip
    // leaves at 0.65 and arrives at 1. The time passed in must therefore be longer than 0.35.
    return {.sprites = std::move(chips),
            .rate = 24 * radius,
            .duration = seconds - lifetime,
            .radius = radius,
            .lifetime = lifetime,
            .speed = -radius / lifetime,
            .size = {0.2f, 0.32f},
            .endScale = 0.4f,
            .spin = {-300, 300},
            .fadeIn = 0.3f,
            .fadeOut = 0.1f,
            .sortingOrder = kLightOrder};
}

void BuildThunderbolt(Node& root) {
    LightningArc& arc = root.Add<LightningArc>();
    for (const auto& [width, color] : {std::pair{0.24f, kElectric.WithAlpha(0.75f)}, {0.08f, Color::White()}}) {
        LineRenderer& line = root.AddChild("Line").Add<LineRenderer>();
        line.SetSprite(Sprite("fx/streak"));
        line.SetWidth(width);
        line.SetColor(color);
        // The order is taken from the number of lines stored so far, so this must come before the
        // push_back. The wide blue line gets 310 and the thin white one 311, which draws the white
        // core on top.
        line.SetSortingOrder(kDebrisOrder + static_cast<int>(arc._lines.size()));
        arc._lines.push_back(&line);
    }

    arc._tip = &AddParticles(root, "Tip",
                             {.sprites = {Sprite("fx/spark")},
                              .burst = 1,
                              .rate = 12,
                              .loop = true,
                              .lifetime = 0.2f,
                              .size = {0.5f, 0.8f},
                              .endScale = 0.4f,
                              .rotation = {0, 90},
                              .sortingOrder = kLightOrder});
    // The tip loops and would not finish by itself, so it stays off until it is activated through
    // the arc.
    arc._tip->SetActive(false);
}

// The cube picks the row of its colour on the first child.
void BuildCubeParticle(Node& root) {
    // The sparks sit on the root itself, which leaves Chips as the first child. They wait for the
    // discharge, the moment the last chips reach the centre.
    EmitOnce(root, Sparks(16, 1.5f, {kCream, kElectric}, kDischarge));
    AddParticles(root, "Chips", Inflow(1.1f, kDischarge));
}

// The cube tints the first child.
void BuildCubeEffect(Node& root) {
    constexpr float gone = kDischarge + 0.08f;
    // Has to be added before the other children to stay the first one.
    AddPicture(root, "Orb", {.sprite = "effects/orb"});
    AddPicture(root, "Rays", {.sprite = "effects/rays", .order = kLightOrder, .width = 2.4f, .color = kCream});
    AddPicture(root, "Core", {.sprite = "fx/spark", .order = kFlashOrder, .width = 0.6f});
    AddParticles(root, "Flash", Flash(3, kCream, kDischarge));
    AddParticles(root, "Wave", Shockwave(3.2f, kElectric, kDischarge));

    Clip clip("Charge");
    // The clip finds its parts by child name, so these strings must match the names given above.
    // The parts swell until 0.9 and shrink to nothing at 1.08, just after the flash has started.
    for (const char* part : {"Orb", "Rays", "Core"})
        clip.Scale(part,
                   {{0, 0.8f}, {0.15f, 1.15f, Ease::OutBack}, {kDischarge - 0.1f, 1.4f}, {gone, 0, Ease::InBack}});
    clip.Spin("Rays", gone, -160).Spin("Orb", gone, 720).Spin("Core", gone, -270);
    // The last key is at 1.08, but the wave lives until about 1.39. Extending the clip to 1.5
    // keeps the root from switching off under it.
    PlayOnce(root, clip.Lasts(kDischarge + 0.5f));
}

// Orbs of every colour whirl together, and a rainbow of waves rolls over the board.
void BuildCubeCube(Node& root) {
    constexpr float blast = kDoubleDischarge;
    AddPicture(root, "Rays", {.sprite = "effects/rays", .order = kLightOrder, .width = 5, .color = kCream});
    AddPicture(root, "Core", {.sprite = "fx/spark", .order = kFlashOrder, .width = 2.2f});
    AddParticles(root, "Chips", Inflow(2.2f, blast));

    Node& orbit = root.AddChild("Orbit");
    float turn = 0;
    for (const Color& color : Rainbow()) {
        // Six colours at steps of 60 degrees close the circle. The orbs share a name, which does
        // no harm because the clip moves their parent and not the single orbs.
        AddPicture(orbit, "Orb", {.sprite = "effects/orb", .position = Rotated({0.85f, 0}, turn * 60), .color = color});
        // Each wave starts 0.06 seconds after the one before, so the sixth comes at 1.4.
        AddParticles(root, "Wave", Shockwave(11, color, blast + turn * 0.06f));
        ++turn;
    }
    AddParticles(root, "Flash", Flash(9, kCream, blast));
    AddParticles(root, "Sparks", Sparks(50, 4, Rainbow(), blast));

    Clip clip("Charge");
    // The orbit makes two and a half turns, gathering speed, and vanishes exactly at the blast.
    clip.Scale(orbit, {{0, 0.3f}, {0.35f, 1.1f, Ease::OutBack}, {0.7f, 1.2f}, {blast, 0, Ease::InCubic}})
        .Rotate(orbit, {{0, 0}, {blast, 900, Ease::InSine}})
        .Scale("Rays", {{0, 0}, {blast - 0.1f, 1}, {blast + 0.15f, 0}})
        .Scale("Core", {{0, 0.3f}, {blast - 0.1f, 0.8f}, {blast, 1.6f}, {blast + 0.2f, 0}})
        .Spin("Rays", blast + 0.15f, -180)
        .Event(blast, Unowned([] { ShakeCamera(kShakeQuake); }));
    // The last wave fades at about 2.15 seconds, within the 2.3 that the clip is made to last.
    PlayOnce(root, clip.Lasts(blast + 1.2f));
}

}  // namespace

void RegisterLightningEffects() {
    RegisterPool({PARTICLE_BUNDLE_NAME, ParticleManagement::THUNDERBOLT_LINE_PARTICLE_NAME, 24}, BuildThunderbolt);
    RegisterPool({PARTICLE_BUNDLE_NAME, "CubeParticle", 1}, BuildCubeParticle);
    RegisterPool({PARTICLE_BUNDLE_NAME, "CubeEffect", 1}, BuildCubeEffect);
    RegisterPool({PARTICLE_BUNDLE_NAME, "CubeCubeEffect", 1}, BuildCubeCube);
}

}  // namespace yumbo
