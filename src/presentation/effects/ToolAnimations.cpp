/*
 * Builds three effects out of pictures, particles and clips, each laid out around its root, so
 * that placing the root places everything. RegisterToolAnimations hands the builders to Assets,
 * under the bundle and names by which the templates are loaded. The hammer's blow, the cutter's
 * spin and the oven's landing take their times from AnimationManagement; the other key times are
 * plain seconds and have to be kept in step with them by hand.
 */
#include "engine/anim/Animator.h"
#include "engine/scene/Assets.h"
#include "presentation/animation/AnimationManagement.h"
#include "presentation/effects/EffectKit.h"
#include "presentation/effects/EffectTemplates.h"

namespace yumbo {
namespace {

using namespace effect;

// The root is the cell to hit. The hammer turns about its grip, which lies a handle's length to the right.
void BuildHammer(Node& root) {
    constexpr float blow = AnimationManagement::kHammerStrikeDuration;
    constexpr float raised = 40;
    Node& grip = root.AddChild("Grip");
    grip.SetLocalPosition({1.05f, 0.62f});
    // The picture sits 0.6 above the grip, so turning the grip swings the head in an arc instead
    // of spinning the picture about its middle.
    AddPicture(grip, "Hammer", {.sprite = "effects/hammer", .order = kOverDisplayOrder, .position = {0, 0.6f}});

    Node& impact = AddParticles(root, "Impact", Shockwave(2, kCream));
    AddParticles(impact, "Stars", Stars(9, 1.2f));
    AddParticles(impact, "Dust", Smoke(6, 0.5f));

    Clip strike("Strike");
    // At the blow the angle is 90, which turns the picture's offset from {0, 0.6} to {-0.6, 0}, so
    // that the head points left at the cell. Keys counted from `blow` move with the strike's
    // duration, but 0.2 and 0.65 do not: `blow` has to stay above 0.77 for the keys to remain in
    // order.
    strike
        .Rotate(grip, {{0, raised},
                       {0.2f, 70},
                       {0.65f, -25},
                       {blow - 0.12f, -30},
                       {blow, 90, Ease::InCubic},
                       {blow + 0.08f, 88},
                       {blow + 0.35f, raised, Ease::OutBack}})
        .Scale(grip, {{0.2f, 1}, {blow - 0.12f, 1.2f}, {blow, 1}})
        .Show(impact, {{0, false}, {blow, true}});

    Animator& animator = root.Add<Animator>();
    // Idle holds the raised angle and the hidden impact with which the strike begins, so the
    // trigger starts the blow without a jump.
    animator.AddClip(Clip("Idle").Rotate(grip, {{0, raised}}).Show(impact, {{0, false}})).AddClip(strike);
    animator.On(AnimationManagement::kHammerStrikeTrigger, strike.Name());
}

// The root is the middle of the row. The wheel passes the first cell at 0.43 s and the last at 0.76 s.
void BuildPizzaCutter(Node& root) {
    Node& cutter = root.AddChild("Cutter");
    Node& wheel = AddPicture(cutter, "Wheel", {.sprite = "effects/cutter_wheel", .order = kOverDisplayOrder + 1});
    // The offset is turned by the same -35 degrees as the picture, which keeps the handle in line
    // with the wheel's centre: it comes to about {-0.48, 0.34}, up and to the left.
    Node& handle = AddPicture(
        cutter, "Handle",
        {.sprite = "effects/cutter_handle", .order = kOverDisplayOrder + 2, .position = Rotated({-0.59f, 0}, -35)});
    handle.SetLocalRotation(-35);
    // Thrown to the left, against the cutter's run. In world space they stay where they were
    // struck instead of travelling with the cutter.
    AddParticles(cutter, "Sparks",
                 {.sprites = {Sprite("fx/spark")},
                  .rate = 110,
                  .duration = 0.7f,
                  .delay = 0.15f,
                  .lifetime = {0.2f, 0.35f},
                  .direction = {120, 190},
                  .speed = {1.5f, 4},
                  .gravity = 6,
                  .size = {0.18f, 0.36f},
                  .endScale = 0,
                  .colors = {kGold, kCream},
                  .worldSpace = true,
                  .sortingOrder = kFlashOrder},
                 {0, -0.3f});

    Clip cut("Cut");
    // From 0.43 s the cutter covers 8.16 units in 0.57 s, about 14.3 a second, so at 0.76 s it has
    // come from -2.36 to about 2.36. The even pace of the last key is what makes the cells' times
    // hold.
    cut.Place(cutter, {{0, {-4.4f, 0}},
                       {0.2f, {-2.4f, 0}, Ease::OutCubic},
                       {0.37f, {-2.8f, 0}},
                       {0.43f, {-2.36f, 0}, Ease::InQuad},
                       {1, {5.8f, 0}, Ease::Linear}});
    // -1800 degrees is five full turns, clockwise, as a wheel rolls to the right.
    PlayOnce(root, cut.Spin(wheel, AnimationManagement::PIZZA_CUTTER_DURATION, -1800));
}

// The root is above the column. The oven looks down, drops through all the cells from 0.75 s, bounces, and lands.
void BuildFallingOven(Node& root) {
    constexpr float landing = AnimationManagement::SHAKE_DELAY_FOR_OVEN;
    // Taking off Y_POSITION_FOR_OVEN makes both ends relative to the raised root. They lie 5.4
    // apart whatever its value.
    constexpr Vec2 top{0, 2.7f - AnimationManagement::Y_POSITION_FOR_OVEN};
    constexpr Vec2 floor{0, -2.7f - AnimationManagement::Y_POSITION_FOR_OVEN};

    Node& oven = AddPicture(root, "Oven", {.sprite = "effects/oven", .order = kOverDisplayOrder, .width = 0.95f});
    AddParticles(oven, "Smoke",
                 {.sprites = {Sprite("fx/puff")},
                  .rate = 130,
                  .duration = 0.2f,
                  .delay = 0.72f,
                  .area = {0.4f, 0.1f},
                  .lifetime = {0.3f, 0.55f},
                  .size = {0.3f, 0.5f},
                  .endScale = 0,
                  .worldSpace = true,
                  .sortingOrder = kSmokeOrder});
    AddParticles(root, "Wave", Shockwave(2.6f, kCream, landing), floor);
    AddParticles(root, "Dust", Smoke(10, 0.9f, landing), floor);
    // The stars go with the first hit at 0.92 s, while the wave and the dust wait for the landing
    // after the bounce.
    AddParticles(root, "Stars", Stars(8, 1.3f, 0.92f), floor);

    Clip fall("Fall");
    // The bounce peaks at 1.14 s, so `landing` has to be later than that for the keys to remain in
    // order.
    fall.Place(oven, {{0, {0, 0.6f}},
                      {0.35f, top, Ease::OutBack},
                      {0.62f, top + Vec2(0, 0.4f)},
                      {0.75f, top - Vec2(0, 0.4f), Ease::InCubic},
                      {0.92f, floor, Ease::Linear},
                      {1.14f, floor + Vec2(0, 1.1f), Ease::OutQuad},
                      {landing, floor, Ease::InQuad}})
        .Stretch(oven, {{0.62f, {1, 1}},
                        {0.8f, {0.85f, 1.25f}},
                        {0.94f, {1.25f, 0.75f}},
                        {1.1f, {1, 1}},
                        {landing, {1, 1}},
                        {landing + 0.06f, {1.3f, 0.7f}},
                        {landing + 0.2f, {1, 1}},
                        {landing + 0.4f, {0, 0}, Ease::InBack}})
        .Shake(oven, 0.3f, 0.35f, 8);
    // The oven has shrunk to nothing at landing + 0.4. The clip runs on for another 0.35 s, which
    // gives the wave and the dust more time.
    PlayOnce(root, fall.Lasts(landing + 0.75f));
}

}  // namespace

void RegisterToolAnimations() {
    Assets::AddTemplate(PARTICLE_BUNDLE_NAME, AnimationManagement::HAMMER_ANIMATION_NAME, BuildHammer);
    Assets::AddTemplate(PARTICLE_BUNDLE_NAME, AnimationManagement::PIZZA_CUTTER_NAME, BuildPizzaCutter);
    // The falling oven goes by TRAIN_PARTICLE_NAME, so look for that name to find where it is
    // used.
    Assets::AddTemplate(PARTICLE_BUNDLE_NAME, AnimationManagement::TRAIN_PARTICLE_NAME, BuildFallingOven);
}

}  // namespace yumbo
