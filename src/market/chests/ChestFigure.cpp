/*
 * Builds a chest from a closed and an open picture and animates both through a shared parent, so
 * stretches and hops apply to whichever is showing. One-shot clips and the endless fidget loop
 * exclude each other: `Play` ends the loop, and `StartScramble` replaces any loop that is running.
 * The stored pauses let `OnEnable` start the loop for a chest that was off when it was requested.
 */
#include "market/chests/ChestFigure.h"

#include "engine/anim/Animation.h"
#include "engine/core/Random.h"
#include "engine/core/Wait.h"
#include "engine/ui/Image.h"
#include "look/Kit.h"
#include "market/api/RewardArt.h"

namespace yumbo {
namespace {

constexpr const char* kBody = "Body";
// Each name must match a clip added in `AddClips`.
constexpr std::array kScrambles{"Shake", "Hop", "Squash", "Rock", "Rattle"};
constexpr float kFallHeight = 1500;

// The lid is closed until `opensAt`.
Clip WithLid(const char* name, float opensAt) {
    // Both pictures switch at the same moment. For "OpenFirst" that is 0.26 s, between the deepest
    // squash at 0.22 s and the tallest stretch at 0.32 s, so the lid springs open as the body
    // rebounds.
    return Clip(name).Show("Closed", {{0, true}, {opensAt, false}}).Show("Open", {{0, false}, {opensAt, true}});
}

// "Fall" also closes the lid, while the fidgets and "OpenItem" leave it as it is. That is why
// "OpenItem" can follow "OpenFirst" with the chest still open.
void AddClips(Animation& animation, float size) {
    // Hops grow with the chest: a size of 500 gives 70.
    const float hop = size * 0.14f;
    animation
        .AddClip(Clip("Fall")
                     .Show("Closed", {{0, true}})
                     .Show("Open", {{0, false}})
                     .Move(kBody, {{0, {0, kFallHeight}},
                                   {0.28f, {0, 0}, Ease::InQuad},
                                   {0.36f, {0, 0}},
                                   {0.48f, {0, hop}, Ease::OutQuad},
                                   {0.6f, {0, 0}, Ease::InQuad}})
                     .Stretch(kBody, {{0, {0.85f, 1.2f}},
                                      {0.27f, {0.85f, 1.2f}},
                                      {0.33f, {1.25f, 0.75f}},
                                      {0.46f, {0.95f, 1.06f}},
                                      {0.62f, {1.08f, 0.92f}},
                                      {0.7f, {1, 1}}}))
        .AddClip(Clip("Shake").Shake(kBody, 0, 0.5f, 8).Lasts(0.9f))
        .AddClip(Clip("Hop").Hop(kBody, hop).Squash(kBody, 0.36f).Lasts(0.9f))
        .AddClip(Clip("Squash").Squash(kBody, 0, 0.45f, 0.14f).Lasts(0.8f))
        .AddClip(Clip("Rock").Rotate(kBody, {{0, 0}, {0.2f, 9}, {0.5f, -9}, {0.75f, 4}, {0.9f, 0}}))
        .AddClip(Clip("Rattle").Hop(kBody, hop / 2, 0, 0.5f).Shake(kBody, 0, 0.5f, 5).Pulse(kBody).Lasts(0.9f))
        .AddClip(WithLid("OpenFirst", 0.26f)
                     .Stretch(kBody, {{0, {1, 1}},
                                      {0.22f, {1.22f, 0.76f}},
                                      {0.32f, {0.9f, 1.18f}, Ease::OutQuad},
                                      {0.6f, {1, 1}, Ease::OutBack}}))
        .AddClip(Clip("OpenItem").Squash(kBody, 0.1f, 0.4f, 0.14f));
}

}  // namespace

look::Element ChestFigure::Make(std::string color, float size) {
    using namespace look;
    return Stack(Stack(Picture().Named("Closed").Size(size), Picture().Named("Open").Size(size).Hidden()).Named(kBody))
        .Named("Chest")
        .Do([color, size](Node& node) {
            auto& animation = node.Add<Animation>();
            auto& figure = node.Add<ChestFigure>();
            figure._animation = animation;
            figure.SetColor(color);
            AddClips(animation, size);
        });
}

// Relies on the picture names given in `Make`. Both sprites are set, so the colour holds when the
// lid opens.
void ChestFigure::SetColor(const std::string& color) {
    GetNode().FindDeep("Closed")->Require<ui::Image>().SetSprite(ChestSprite(color));
    GetNode().FindDeep("Open")->Require<ui::Image>().SetSprite(OpenChestSprite(color));
}

void ChestFigure::Play(const char* clip) {
    // Without this, the loop's next fidget would cut into the clip. Clearing `_scramble` as well
    // keeps `OnEnable` from bringing the fidgets back.
    StopAllRoutines();
    _scramble.reset();
    _animation->Play(clip);
}

void ChestFigure::StartScramble(Pauses pauses) {
    StopAllRoutines();
    _scramble = pauses;
    // For a chest that is off, the pauses are just stored, and `OnEnable` starts the loop later.
    if (IsActiveAndEnabled()) OnEnable();
}

void ChestFigure::OnEnable() {
    if (_scramble) StartRoutine(Scramble(*_scramble));
}

Task<> ChestFigure::Scramble(Pauses pauses) {
    while (true) {
        const char* clip = kScrambles[Random::Index(kScrambles.size())];
        _animation->Play(clip);
        // The wait covers the clip and then a pause: "Squash" lasts 0.8 s, so with a pause of 0.5
        // s the next draw comes after 1.3 s. The same fidget may be drawn twice running.
        co_await Seconds(_animation->Length(clip) + pauses[Random::Index(pauses.size())]);
    }
}

}  // namespace yumbo
