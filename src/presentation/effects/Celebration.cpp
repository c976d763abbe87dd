/*
 * Builds the show that follows a won level: the logo, the sparks of the moves left over, the
 * fireworks, the dancers, the banner and the dark backdrop. It also holds the star score burst and
 * the hint for the tournament button. Builders put a sorting group on the root where the whole
 * effect has to lie above or below other layers, then add pictures, emitters and a clip. What
 * depends on the screen or the language is worked out in OnEnable, because AnimationManagement
 * builds its nodes once and then switches them on and off.
 */
#include "engine/anim/Animation.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/SortingGroup.h"
#include "engine/scene/Assets.h"
#include "engine/text/TextRenderer.h"
#include "framework/pools/PoolRegistry.h"
#include "player/api/Localized.h"
#include "presentation/animation/AnimationManagement.h"
#include "presentation/effects/EffectKit.h"
#include "presentation/effects/EffectTemplates.h"
#include "presentation/particles/ParticleManagement.h"

namespace yumbo {
namespace {

using namespace effect;

// The backdrop covers the board and its display. The party goes on over the screen that opens during it.
constexpr SortKey kBackdrop{SortingLayer::Default, 5000};
// One step below kParty, so the dancers and the banner are drawn over the fireworks.
constexpr SortKey kFireworks{SortingLayer::Top, 5000};
constexpr SortKey kParty{SortingLayer::Top, 5001};

// Order 0 keeps the shade beneath the other pictures of its sorting group. The white tint leaves
// the sprite's own colour, and `alpha` sets how dark it gets.
Node& AddShade(Node& parent, float alpha) {
    return AddPicture(parent, "Shade", {.sprite = "effects/shade", .order = 0, .width = 16, .color = {1, 1, 1, alpha}});
}

// Looks its text up whenever it is shown, since the language may have changed.
class CelebrationText : public Component {
    // Needs a TextRenderer on the same node by the time it is enabled.
    void OnEnable() override { GetNode().Require<TextRenderer>().SetText(Localized("EndLevelCelebration")); }
};

// On a tall screen, moves its node away from the level's result, into the room above (1) or below (-1).
class MakeWay : public Component {
public:
    explicit MakeWay(float side) : _side(side) {}

private:
    // Up to this camera half height nothing moves.
    static constexpr float kUsualHalfHeight = 5;

    void OnEnable() override {
        const Camera* camera = Camera::Main();
        // A half height of 6.5 leaves 1.5 to spare, and the node moves 0.9 up or down. A shorter
        // screen, or no camera, gives 0 and never a shift towards the result. The position is
        // overwritten, not added to, so the node cannot carry an offset of its own.
        const float spare = camera ? std::max(camera->OrthographicSize() - kUsualHalfHeight, 0.f) : 0;
        GetNode().SetLocalPosition({0, _side * spare * 0.6f});
    }

    float _side;
};

// A node of its own for MakeWay to place. Offsets belong on its children, where they survive the
// move.
Node& AddWing(Node& root, float side) {
    Node& wing = root.AddChild("Wing");
    wing.Add<MakeWay>(side);
    return wing;
}

// The letters pop in 0.07 s apart, hop in the same order and leave together as one word at 1.45 s.
// The shade hangs on the root and not on the word, so it fades without shrinking along.
void BuildLogo(Node& root) {
    constexpr float leave = 1.45f;
    root.Add<SortingGroup>(kBackdrop);
    Node& shade = AddShade(root, 0.55f);
    Node& word = root.AddChild("Word");
    Node& rays = AddPicture(word, "Rays", {.sprite = "effects/rays", .order = 1, .width = 7.5f, .color = kGold});

    Clip clip("Show");
    float at = 0;
    for (const auto& [letter, x] : {std::pair{'y', -1.78f}, {'u', -0.93f}, {'m', 0.f}, {'b', 0.92f}, {'o', 1.78f}}) {
        const std::string sprite = std::string("effects/logo_") + letter;
        // Sets the letters on a shallow arch: the middle one at a height of 0.15, the outer two at
        // about -0.07, each tilted outwards by about 8 degrees.
        Node& node = AddPicture(
            word, "Letter",
            {.sprite = sprite, .order = kFlashOrder + 1, .position = {x, 0.15f - 0.07f * x * x}, .width = 1.2f});
        node.SetLocalRotation(-4.5f * x);
        // The last letter starts at 0.28 s, so its hop runs from 0.93 to 1.23 s and is over before
        // the word leaves. A longer stagger has to keep clear of `leave`.
        clip.PopIn(node, at).Hop(node, 0.3f, 0.65f + at, 0.3f);
        at += 0.07f;
    }
    AddParticles(root, "Stars", Stars(26, 3.8f, 0.25f));
    AddParticles(root, "Sparks", Sparks(30, 2.8f, Rainbow(), 0.25f));

    // The rays turn until 1.7 s, the moment the word has popped out, so they never stand still in
    // view.
    clip.FadeIn(shade).FadeOut(shade, leave).PopIn(rays, 0.1f, 0.4f).Spin(rays, leave + 0.25f, -50);
    PlayOnce(root, clip.PopOut(word, leave, 0.25f));
}

// One of the moves left over, on its way from the counter to a cube.
void BuildBonusSpark(Node& root) {
    // Trail and spin both loop and nothing here ends them or moves the root: whoever takes the
    // spark from its pool has to fly it and give it back. The trail stays in world space, so it
    // appears once the spark moves.
    AddPicture(root, "Glow", {.sprite = "fx/glow", .order = kOverDisplayOrder + 1, .width = 1.1f, .color = kGold});
    AddPicture(root, "Star", {.sprite = "effects/star", .order = kOverDisplayOrder + 2});
    AddParticles(root, "Trail",
                 {.sprites = {Sprite("fx/spark")},
                  .rate = 110,
                  .loop = true,
                  .area = {0.15f, 0.15f},
                  .lifetime = {0.18f, 0.3f},
                  .speed = {0, 0.8f},
                  .size = {0.22f, 0.42f},
                  .endScale = 0,
                  .colors = {kGold, kCream},
                  .worldSpace = true,
                  .sortingOrder = kOverDisplayOrder});
    root.Add<Animation>().Autoplay(Clip("Spin").Spin("Star", 0.5f).Loop());
}

// Adds one rocket to a shared clip. The trail is emitted for exactly the climb, and the flash,
// streaks and glitter wait until `burst`. They are placed at `sky` directly, since they are not
// children of the rocket.
void AddFirework(Node& root, Clip& clip, Vec2 sky, Color color, float launch) {
    constexpr float climb = ParticleManagement::kFireworkClimb;
    const float burst = launch + climb;
    Node& rocket = AddParticles(root, "Rocket",
                                {.sprites = {Sprite("fx/spark")},
                                 .rate = 90,
                                 .duration = climb,
                                 .delay = launch,
                                 .lifetime = {0.2f, 0.4f},
                                 .speed = {0, 0.4f},
                                 .size = {0.2f, 0.34f},
                                 .endScale = 0,
                                 .colors = {kGold, kCream},
                                 .worldSpace = true});
    // Starts at a third of the final x, so the rockets fan out from near the middle, and slows
    // down towards the top.
    clip.Place(rocket, {{launch, {sky.x / 3, 1}}, {burst, sky, Ease::OutQuad}});

    AddParticles(root, "Flash", Flash(3.5f, color, burst), sky);
    // Strong drag stops the fast streaks early, which gives a round shell that then sinks a little
    // under the weak gravity.
    AddParticles(root, "Burst",
                 {.sprites = {Sprite("fx/streak")},
                  .burst = 44,
                  .delay = burst,
                  .lifetime = {0.8f, 1.1f},
                  .speed = {4, 7.5f},
                  .gravity = 1.5f,
                  .drag = 3.8f,
                  .size = {0.26f, 0.36f},
                  .endScale = 0.2f,

                  .faceDirection = true,
                  .colors = {color}},
                 sky);
    AddParticles(root, "Glitter", Sparks(26, 1.1f, {kCream, color}, burst), sky);
}

// The root lies below the bottom of the screen.
void BuildFireworks(Node& root) {
    root.Add<SortingGroup>(kFireworks);
    for (float side : {-1.f, 1.f}) {
        // Leans each cannon inwards: the left one, at x -2.9, aims at 70 degrees and the right one
        // at 110.
        const float aim = 90 + side * 20;
        AddParticles(root, "Confetti",
                     {.sprites = {Sprite("fx/confetti")},
                      .burst = 60,
                      .lifetime = {2.2f, 3.2f},
                      .direction = {aim - 16, aim + 16},
                      .speed = {8, 27},
                      .gravity = 5,
                      .drag = 2.4f,
                      .size = {0.16f, 0.26f},
                      .rotation = {0, 360},
                      .spin = {-240, 240},
                      .flutter = 1.6f,
                      .colors = Rainbow(),
                      .fadeOut = 0.15f},
                     {side * 2.9f, 2});
    }

    Clip clip("Display");
    // Paired by index with the colours and with kFireworkLaunches. Another sky needs an entry in
    // both, or the loop reads past their end.
    const Vec2 skies[] = {{-1.3f, 8.6f}, {1.5f, 9.9f}, {-0.6f, 10.3f}};
    const Color colors[] = {Color::Hex(0xff6fb0), kElectric, kGold};
    for (size_t i = 0; i < std::size(skies); ++i)
        AddFirework(root, clip, skies[i], colors[i], ParticleManagement::kFireworkLaunches[i]);
    // Outlasts the confetti, which lives for 3.2 s at most.
    PlayOnce(root, clip.Lasts(3.8f));
}

// Cubes in party hats jump up at the bottom of the screen and dance with a trophy.
void BuildEndLevelAnimation(Node& root) {
    constexpr float beat = 0.45f;
    constexpr int beats = 5;
    root.Add<SortingGroup>(kParty);

    Node& wing = AddWing(root, -1);
    Clip dance("Dance");
    float at = 0;
    for (const auto& [sprite, x] : {std::pair<const char*, float>{"effects/dancer_red", -1.95f},
                                    {"effects/trophy", -0.65f},
                                    {"effects/dancer_blue", 0.65f},
                                    {"effects/dancer_green", 1.95f}}) {
        // The spot slides in and out while the dancer inside it hops and tilts. On a single node
        // both motions would drive the same position.
        Node& spot = wing.AddChild("Spot");
        spot.SetLocalPosition({x, -4.1f});
        Node& dancer = AddPicture(spot, "Dancer", {.sprite = sprite, .width = 1.2f});
        // The first 0.2 s are left for the entrance. Five beats take 2.25 s, so the first dancer
        // leaves at 2.45 s and the last, who started 0.24 s later, at 2.69 s.
        dance.SlideIn(spot, {0, -3}, at).SlideOut(spot, {0, -3}, at + 0.2f + beats * beat);
        for (int i = 0; i < beats; ++i) {
            const float start = at + 0.2f + static_cast<float>(i) * beat;
            // A hop takes 0.4 s of the 0.45 s beat, which leaves a short rest on the ground. The
            // tilt peaks in the middle of the beat, 9 degrees to alternate sides.
            dance.Hop(dancer, 0.25f, start, beat - 0.05f).Rotate(dancer, {{start + beat / 2, i % 2 == 0 ? 9.f : -9.f}});
        }
        at += 0.08f;
    }
    PlayOnce(root, dance);
}

// The banner keeps above the level's result, which fills the middle of the screen, and fades before it drops past it.
void BuildEndLevelText(Node& root) {
    root.Add<SortingGroup>(kParty);
    Node& banner = AddPicture(AddWing(root, 1), "Banner",
                              {.sprite = "effects/banner", .order = 0, .position = {0, 0.95f}, .width = 3.6f});
    Node& label = banner.AddChild("Label");
    label.SetLocalPosition({0, 0.07f});
    TextRenderer& text = label.Add<TextRenderer>(TextStyle{.size = 76,
                                                           .minSize = 40,
                                                           .wrap = false,
                                                           .outline = 0.1f,
                                                           .drop = 0.06f,
                                                           .outlineColor = Color::Hex(0x8a1428)});
    text.Layout().SetBox(Rect::Around({0, 0}, {520, 120}));
    // Above the banner, which has order 0 in the same group.
    text.SetSortingOrder(1);
    // Comes after the TextRenderer, which it looks up when enabled.
    label.Add<CelebrationText>();
    root.Add<Animation>().Autoplay(Clip("Leave").Fade(banner, {{1.8f, 1}, {2, 0}}));
}

// The clip darkens and then has no way out, so the backdrop stays until its node is switched off.
// It is much lighter than the logo's shade, 0.15 against 0.55.
void BuildBackdrop(Node& root) {
    root.Add<SortingGroup>(kBackdrop);
    root.Add<Animation>().Autoplay(Clip("Darken").FadeIn(AddShade(root, 0.15f), 0, 0.4f));
}

void BuildStarScore(Node& root) {
    EmitOnce(root, Stars(10, 1));
    AddParticles(root, "Flash", Flash(1.5f, kGold));
}

// Shown among widgets, so its lengths are reference units.
void BuildTournamentHint(Node& root) {
    // Loops until its node goes away. At 7 a second, living 0.6 to 1 s, about four to seven
    // sparkles show at once, in a ring 50 to 80 units from the centre.
    root.Add<ParticleSystem>(ParticleSettings{.sprites = {Sprite("fx/spark"), Sprite("effects/star")},
                                              .rate = 7,
                                              .loop = true,
                                              .radius = {50, 80},
                                              .lifetime = {0.6f, 1},
                                              .speed = {20, 60},
                                              .size = {28, 52},
                                              .endScale = 0,
                                              .spin = {-120, 120},
                                              .fadeIn = 0.2f});
}

}  // namespace

// The bonus spark and the star score are pooled; the rest are plain templates. The names come from
// the classes that play them, so a renamed constant stays in step here.
void RegisterCelebration() {
    RegisterPool({PARTICLE_BUNDLE_NAME, "EffectOfBoostCreator", 6}, BuildBonusSpark);
    RegisterPool({PARTICLE_BUNDLE_NAME, ParticleManagement::STAR_SCORE_PARTICLE_NAME, 1}, BuildStarScore);
    Assets::AddTemplate(PARTICLE_BUNDLE_NAME, ParticleManagement::FIRE_WORK_PARTICLE_NAME, BuildFireworks);
    Assets::AddTemplate(PARTICLE_BUNDLE_NAME, ParticleManagement::STAR_TOURNAMENT_HINT_PARTICLE, BuildTournamentHint);

    constexpr const char* bundle = AnimationManagement::ANIMATION_BUNDLE_NAME;
    Assets::AddTemplate(bundle, AnimationManagement::LOGO_ANIMATION_NAME, BuildLogo);
    Assets::AddTemplate(bundle, AnimationManagement::END_LEVEL_ANIMATION_NAME, BuildEndLevelAnimation);
    Assets::AddTemplate(bundle, AnimationManagement::END_GAME_TEXT_NAME, BuildEndLevelText);
    Assets::AddTemplate(bundle, AnimationManagement::BLACK_BACKGROUND, BuildBackdrop);
}

}  // namespace yumbo
