/*
 * Builds the play button's node tree, connects its input and registers its clips. While the tree
 * is built, the parts are stored in the button's own fields, and the clips are made from those
 * fields, so BuildOn has to run before the clips are added. The crown clips go on the crown row's
 * Animation, and the press, release and level-start clips on another Animation on the button's
 * node.
 */
#include "engine/ui/Button.h"
#include "look/Lozenge.h"
#include "menu/home/MainMenuPlayButton.h"

namespace yumbo {

using namespace look;

namespace {

constexpr Vec2 kSize{580, 210};
constexpr int kCrowns = 3;

// With playOnEnable off, showing the button sets off no burst; the particle system has to be
// started through _particleSystem.
ParticleSettings LevelUpSparks() {
    return {.sprites = {Sprite("ui/star"), Sprite("ui/sparkle")},
            .burst = 26,
            .playOnEnable = false,
            .area = {460, 100},
            .lifetime = {0.6f, 1},
            .direction = {10, 170},
            .speed = {400, 900},
            .gravity = 1100,
            .size = {40, 80},
            .endScale = 0.3f,
            .spin = {-300, 300}};
}

// Each of the first wins drops its crown on the button; after that all three hop.
void AddCrownClips(Animation& animation, const std::vector<Ref<Node>>& crowns) {
    // The list needs one name per crown and a further one at the end: with three crowns, names[0]
    // to names[2] are the single drops and back() is the joint hop.
    const auto& names = MainMenuPlayButton::CROWN_RUSH_ANIMATION_NAME;
    Clip all(names.back());
    for (size_t i = 0; i < crowns.size(); ++i) {
        animation.AddClip(Clip(names[i])
                              .Move(crowns[i], {{0, {0, 220}}, {0.55f, {0, 0}, Ease::OutBounce}})
                              .FadeIn(crowns[i], 0, 0.12f));
        // The hops are staggered by index: 0, 0.12 and 0.24 for three crowns.
        all.Hop(crowns[i], 60, 0.12f * static_cast<float>(i));
    }
    animation.AddClip(std::move(all));
}

}  // namespace

void LayOut(MainMenuPlayButton& button) {
    const std::vector crowns(kCrowns, Picture("ui/crown").Size(110).Into(button._crownRush).Hidden());
    const Element face =
        Lozenge(Primary.SpriteOf("button"), kSize.y, {.outline = Primary.outline, .size = 100})
            .Width(kSize.x)
            .Pad({44, 8, 44, 42})
            .Into(button._face)
            .Add(Label().Named("Caption").Into(button._buttonText),
                 Row(crowns).Gap(0).On(Top, {0, 24}).With<Animation>().Into(button._crownRushAnimation));

    Node& node = button.GetNode();
    BuildOn(
        node,
        Stack(face, Element("Sparks").On(Middle).With<ParticleSystem>(LevelUpSparks()).Into(button._particleSystem)));

    auto& control = node.Add<ui::Button>();
    control.SetOnClick(Bind(button, &MainMenuPlayButton::OnClick));
    // Any change that does not leave the control pressed ends in OnReleased, whichever state it
    // came from.
    control.OnStateChanged().Add(
        Bind(button, [&button, &control] { control.IsPressed() ? button.OnPressed() : button.OnReleased(); }));

    AddCrownClips(*button._crownRushAnimation, button._crownRush);
    // Pressed ends and Released begins at this scale, so the face does not jump between the two
    // clips.
    constexpr Vec2 kPressed{0.96f, 0.9f};
    // In ButtonStartLevel the caption is squashed to zero height at 0.28 seconds, the moment
    // UpdateLevelNumber runs, so the number changes while it cannot be seen. The two times must be
    // moved together.
    button._buttonAnimation =
        node.Add<Animation>()
            .AddClip(Clip("Pressed").Stretch(button._face, {{0, {1, 1}}, {0.06f, kPressed}}))
            .AddClip(Clip("Released").Stretch(button._face, {{0, kPressed}, {0.22f, {1, 1}, Ease::OutBack}}))
            .AddClip(
                Clip("ButtonStartLevel")
                    .Stretch(
                        button._face,
                        {{0, {1, 1}}, {0.22f, {1.08f, 0.8f}}, {0.36f, {1.1f, 1.2f}}, {0.7f, {1, 1}, Ease::OutBack}})
                    .Stretch("Caption", {{0.1f, {1, 1}}, {0.28f, {1, 0}}, {0.5f, {1, 1}, Ease::OutBack}})
                    .Event(0.28f, Bind(button, &MainMenuPlayButton::UpdateLevelNumber)));
}

}  // namespace yumbo
