/*
 * Registers the pig, the puffer fish and the UFO, which move about the board inside cells. The pig
 * has a single clip on its plain animation, while the other two get an Animator whose states
 * follow triggers or a number. The item classes set only those triggers and numbers, so names and
 * values used here must match theirs.
 */
#include "board/api/EItemType.h"
#include "engine/anim/Animator.h"
#include "items/RegisterItems.h"
#include "items/common/ItemKit.h"
#include "items/roamers/PufferFish.h"
#include "items/roamers/SwapperPig.h"
#include "items/roamers/UFO.h"
#include "presentation/effects/EffectKit.h"

namespace yumbo {
namespace {

void RegisterSwapperPig() {
    RegisterItemPool<SwapperPig>("SwapperPig", kItemPoolSize, "items/pig", [](SwapperPig& pig) {
        Node& body = BodyOf(pig);
        pig.GetAnimation().AddClip(
            Clip(SwapperPig::SWAPPER_PIG_ANIMATION_NAME).Hop(body, 0.1f, 0, 0.3f).Squash(body, 0.25f).Shake(body));
    });
    RegisterItemKind<SwapperPig>(EItemType::SwapperPig, "SwapperPig",
                                 [](SwapperPig& pig, const ItemOrder&) { pig.SetData(); });
}

void DressPufferFish(PufferFish& puffer) {
    constexpr const char* kSwim = "Swim";
    // The fish is a part under the body, and the tail a part under the fish. Turning the fish for
    // a jump therefore turns the tail too.
    Node& fish = AddPart(BodyOf(puffer), "Fish", "items/puffer").GetNode();
    Node& tail = AddJointedPart(fish, "Tail", "items/puffer_tail", Px(-34, 0), -1).GetNode();
    // The bubbles hang on the body and not on the fish, so the jump does not tilt them. The item
    // switches them on in InitializeItem and off when it is collected.
    puffer._bubbleParticle = &AddParticles(BodyOf(puffer), "Bubbles",
                                           {.sprites = {Sprite("fx/ring")},
                                            .rate = 1.5f,
                                            .loop = true,
                                            .lifetime = 0.9f,
                                            .direction = {80, 100},
                                            .speed = 0.3f,
                                            .size = {0.06f, 0.1f}},
                                           Px(50, 5))
                                  .GetNode();

    // Unpacks the whole array, so adding or removing a trigger there stops this line from
    // compiling until it is matched here.
    const auto [wiggle, roll] = PufferFish::ANIMATION_TRIGGERS;
    puffer._animator = &fish.Add<Animator>();
    // Swim puts back the fish's pose and picture, which matters as every trick returns to it. The
    // tail starts and ends at -10, so the loop has no jerk.
    puffer._animator
        ->AddClip(Clip(kSwim)
                      .Rest(fish)
                      .Picture(fish, {{0, "items/puffer"}})
                      .Rotate(tail, {{0, -10}, {0.6f, 10}, {1.2f, -10}})
                      .Loop())
        .AddClip(Clip(wiggle).Shake(fish, 0, 0.7f).Shake(tail, 0, 0.7f, 25))
        .AddClip(Clip(roll).Pulse(fish, 0, 0.8f).Hop(fish, 0.04f, 0, 0.8f))
        .AddClip(Clip(PufferFish::ANIMATION_JUMP)
                     .Rotate(fish, {{0, 0}, {0.1f, 50}, {0.28f, 50}, {0.45f, 0}})
                     .Shake(tail, 0, 0.45f, 30))
        .AddClip(
            Clip(PufferFish::ANIMATION_PUFF).Picture(fish, {{0, "items/puffer_puffed"}}).Pulse(fish, 0, 0.3f, 1.3f));
    // Each trigger has the same name as the clip it starts, and the clip gives way to Swim when it
    // is over.
    for (const char* state : {wiggle, roll, PufferFish::ANIMATION_JUMP})
        puffer._animator->On(state, state).After(state, kSwim);
    // No After here, so the fish stays puffed while it flies to the goal.
    puffer._animator->On(PufferFish::ANIMATION_PUFF, PufferFish::ANIMATION_PUFF);
}

void RegisterPufferFish() {
    RegisterItemPool<PufferFish>("PufferFish", kItemPoolSize, "", DressPufferFish);
    RegisterItemKind<PufferFish>(EItemType::PufferFish, "PufferFish",
                                 [](PufferFish& fish, const ItemOrder&) { fish.InitializeItem(); });
}

void DressUfo(UFO& ufo) {
    ufo._bodySprite = &AddPart(BodyOf(ufo), "Saucer", "items/ufo_off");
    // The beam and the light both hang on the saucer, and follow it as it hovers or shakes.
    Node& saucer = ufo._bodySprite->GetNode();
    Node& beam = AddPart(saucer, "Beam", "items/ufo_beam", {}, -1).GetNode();
    ufo._lightParticle =
        &AddParticles(saucer, "Light", effect::Sparks(10, 0.5f, {effect::kGold, effect::kElectric})).GetNode();

    // Each state sets both the picture and the beam, so none depends on which state came before.
    const auto state = [&](const char* name, bool isOn) {
        return Clip(name).Picture(saucer, {{0, isOn ? "items/ufo_on" : "items/ufo_off"}}).Show(beam, {{0, isOn}});
    };
    ufo._animator = &saucer.Add<Animator>();
    // Only Off rests the saucer, which ends any offset left by hovering. The On tracks begin and
    // end on the same values, 2 for the height and 1 for the beam, and so loop smoothly.
    ufo._animator->AddClip(state("Off", false).Rest(saucer))
        .AddClip(state("On", true)
                     .Move(saucer, {{0, Px(0, 2)}, {0.5f, Px(0, 8)}, {1, Px(0, 2)}})
                     .Fade(beam, {{0, 1}, {0.5f, 0.6f}, {1, 1}})
                     .Loop())
        .AddClip(state("Flying", true).Shake(saucer, 0, 0.4f).Loop());
    // The three states are picked by the value of one number, kStep, so just one of them applies
    // at a time.
    ufo._animator->When(UFO::kStep, UFO::kOff, "Off")
        .When(UFO::kStep, UFO::kOn, "On")
        .When(UFO::kStep, UFO::kFlying, "Flying");
}

void RegisterUfo() {
    RegisterItemPool<UFO>("UFO", kItemPoolSize, "", DressUfo);
    RegisterItemKind<UFO>(EItemType::UFO, "UFO", [](UFO& ufo, const ItemOrder& order) {
        // The UFO's state is set before it is counted on the board and taken off the goal limit.
        ufo.SetData();
        order.CountOnBoard();
        order.ConsumeGoalLimit();
    });
}

}  // namespace

void RegisterRoamers() {
    RegisterSwapperPig();
    RegisterPufferFish();
    RegisterUfo();
}

// The three kinds share the Inside layer. The fish picks its goal picture by sub-type, while the
// UFO uses entry 2 of its own collection.
void DeclareRoamers(ItemKindList& kinds) {
    using enum EItemLayer;
    using enum ECard;
    // clang-format off
    kinds.insert(kinds.end(), {
        {.type = EItemType::SwapperPig, .word = "SwapperPig", .layer = Inside, .card = Introduced, .goal = GoalEntry("SwapperPigSprites")},
        {.type = EItemType::PufferFish, .word = "PufferFish", .layer = Inside, .card = Introduced, .goal = GoalBySubType("PufferFishSprites")},
        {.type = EItemType::UFO, .word = "UFO", .layer = Inside, .card = Introduced, .goal = GoalEntry("UFOSprites", 2)},
    });
    // clang-format on
}

}  // namespace yumbo
