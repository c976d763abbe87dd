// The kinds that change from one move to the next.
#include "board/api/EItemType.h"
#include "board/item/ItemHooks.h"
#include "engine/anim/Animator.h"
#include "engine/core/Local.h"
#include "items/RegisterItems.h"
#include "items/common/ItemKit.h"
#include "items/turning/Clock.h"
#include "items/turning/ColorChangeableBead.h"
#include "items/turning/Compass.h"
#include "items/turning/Duck.h"

namespace yumbo {
namespace {

// Builds the bird and the door on the clock's body and gives its Animation one clip for each of
// the states Idle, Opening, Closing and Collecting.
void DressClock(Clock& clock) {
    Node& body = BodyOf(clock);
    Node& bird = AddPart(body, "Bird", "items/clock_bird", Px(0, -10)).GetNode();
    Node& door = AddJointedPart(body, "Door", "items/clock_door", Px(-38, -12)).GetNode();

    // A negative width turns the door over: stretched from 1 to -0.3 it narrows to nothing, then
    // shows again on the other side of its joint, as if swung open past edge-on.
    constexpr Vec2 kAjar{-0.3f, 1};
    // The clip's name is looked up by the number of the state, so AnimationNames must stay in the
    // order of Clock::State.
    const auto state = [](Clock::State which) {
        return Clip(Clock::AnimationNames[static_cast<size_t>(which)]).OnLayer(kStateLayer);
    };
    // Idle sets the bird's scale and rotation to 0, which also clears what a shake or a pulse left
    // behind. In Closing the door's first key lies at 0.15 s, so its swing shut runs from there to
    // 0.45 s. Collecting is the one clip that loops.
    clock.GetAnimation()
        .AddClip(state(Clock::State::Idle).Rest(door).Scale(bird, {{0, 0}}).Rotate(bird, {{0, 0}}))
        .AddClip(state(Clock::State::Opening)
                     .Stretch(door, {{0, {1, 1}}, {0.2f, kAjar}})
                     .PopIn(bird, 0.1f)
                     .Shake(bird, 0.35f))
        .AddClip(
            state(Clock::State::Closing).PopOut(bird).Stretch(door, {{0.15f, kAjar}, {0.45f, {1, 1}, Ease::OutBounce}}))
        .AddClip(state(Clock::State::Collecting).Shake(bird, 0, 0.3f, 14).Pulse(bird, 0, 0.3f, 1.25f).Loop());
}

void RegisterClock() {
    RegisterItemPool<Clock>("Clock", kItemPoolSize, "items/clock_house", DressClock);
    RegisterBreakEffect(Clock::PARTICLE_NAME, {.pieces = {"items/cog", "fx/star"}, .size = 0.17f});
    RegisterItemKind<Clock>(EItemType::Clock, "Clock", [](Clock& clock, const ItemOrder& order) {
        clock.SetData();
        order.CountOnBoard();
    });
}

// Must fill in all that Compass reads through bare pointers: SetCompassView and MarkOf use the
// marks and the arrow without a null check.
void DressCompass(Compass& compass) {
    // One angle serves three ends: it carries the mark's place around the centre, turns the mark
    // itself, and is the arrow's rotation for that direction. It falls by 90 each time, giving
    // North 0, East -90, South -180 and West -270, which matches the -90 of one arrow turn. From
    // West the arrow ends at -360, which looks like North's 0, and the next SetCompassView sets it
    // to 0 itself.
    float angle = 0;
    for (auto direction : {DirectionType::North, DirectionType::East, DirectionType::South, DirectionType::West}) {
        Node& mark = AddPart(BodyOf(compass), "Mark", "items/compass_mark", Rotated(Px(0, 46), angle)).GetNode();
        mark.SetLocalRotation(angle);
        compass._directionSprites.push_back({direction, angle, &mark});
        angle -= 90;
    }
    compass._arrowTransform = &AddPart(BodyOf(compass), "Arrow", "items/compass_arrow").GetNode();
}

void RegisterCompass() {
    RegisterItemPool<Compass>("Compass", kItemPoolSize, "items/compass", DressCompass);
    // OnCollectItem spawns the effect by this same constant.
    RegisterBreakEffect(Compass::COMPASS_PARTICLE, {.pieces = {"items/cog", "items/ice_shard"}});
    // Initialize reads the marks and the arrow, so DressCompass must have run on this compass
    // before.
    RegisterItemKind<Compass>(EItemType::Compass, "Compass", [](Compass& compass, const ItemOrder& order) {
        compass.Initialize(order.subType);
        order.CountOnBoard();
    });
}

// Builds both looks of the duck at once, and the clips show one by scaling the other to nothing.
// The wing hangs on the surfaced duck, so it vanishes and returns with it.
void DressDuck(Duck& duck) {
    Node& body = BodyOf(duck);
    Node& up = AddPart(body, "Surfaced", "items/duck").GetNode();
    Node& wing = AddJointedPart(up, "Wing", "items/duck_wing", Px(6, -12)).GetNode();
    Node& down = AddPart(body, "Diving", "items/duck_diving").GetNode();
    Node& water = AddPart(body, "Water", "items/duck_water").GetNode();

    // Hides one look at time 0 and grows the other from half to full size within 0.3 s while the
    // water squashes. The water's opacity is set to 1 here because the Fly clip sets it to 0, and
    // a duck shown again after a flight needs it back.
    const auto swap = [&](const char* name, Node& leaving, Node& coming) {
        return Clip(name)
            .Fade(water, {{0, 1}})
            .Scale(leaving, {{0, 0}})
            .Scale(coming, {{0, 0.5f}, {0.3f, 1, Ease::OutBack}})
            .SlideIn(coming, Px(0, -24))
            .Squash(water, 0, 0.4f, 0.08f);
    };
    Animator& animator = body.Add<Animator>();
    // Show and Hide are the same swap with the two looks exchanged. Fly takes the water away and
    // beats the wing to -70 and back every 0.18 s until another clip takes over.
    animator.AddClip(swap(Duck::SHOW_ANIMATION, down, up))
        .AddClip(swap(Duck::HIDE_ANIMATION, up, down))
        .AddClip(
            Clip(Duck::FLY_ANIMATION).Loop().Fade(water, {{0, 0}}).Rotate(wing, {{0, 0}, {0.09f, -70}, {0.18f, 0}}));
    // Each trigger bears the name of the clip it starts. Duck sets its triggers by these
    // constants, so a new animation needs its clip and its entry in this list.
    for (const char* state : {Duck::SHOW_ANIMATION, Duck::HIDE_ANIMATION, Duck::FLY_ANIMATION})
        animator.On(state, state);
    // InitializeItem sets a trigger straight away, so the animator must be wired before the duck
    // is set up.
    duck._animator = &animator;
}

void RegisterDuck() {
    RegisterItemPool<Duck>("Duck", kItemPoolSize, "", DressDuck);
    RegisterBreakEffect(Duck::PARTICLE_NAME,
                        {.pieces = {"fx/drop"}, .colors = {0x7fd0ff, 0x2f9bf0, 0xffffff}, .count = 14, .size = 0.12f});
    RegisterItemKind<Duck>(EItemType::Duck, "Duck",
                           [](Duck& duck, const ItemOrder& order) { duck.InitializeItem(order.subType); });
}

void DressColorChangeableBead(ColorChangeableBead& bead) {
    AddBeadClips(bead);
    SpriteRenderer& previous = AddPart(BodyOf(bead), "PreviousColor", "");
    SpriteRenderer& white = AddPart(BodyOf(bead), "White", "items/changing_cube_flash");
    // Both covers start clear, so the bead shows its own colour until a change of colour plays.
    for (SpriteRenderer* cover : {&previous, &white}) cover->GetNode().SetOpacity(0);
    bead._previousColorSpriteRenderer = &previous;
    // With playOnEnable off, switching the bead on sets off no sparks; each burst has 5 of them.
    bead._colorChangeParticle = &AddParticles(BodyOf(bead), "Sparkles",
                                              {.sprites = {Sprite("fx/spark")},
                                               .burst = 5,
                                               .duration = 0,
                                               .playOnEnable = false,
                                               .radius = 0.15f,
                                               .lifetime = 0.45f,
                                               .speed = 0.5f})
                                     .GetNode();
    // The white flash rises to 0.9 at 0.12 s and is gone by 0.35 s, while the previous colour
    // fades out beneath the same clip.
    bead.GetAnimation().AddClip(Clip(ColorChangeableBead::CHANGE_COLOR_ANIMATION_NAME)
                                    .OnLayer(kStateLayer)
                                    .FadeOut(previous, 0.08f, 0.08f)
                                    .Fade(white, {{0, 0}, {0.12f, 0.9f}, {0.35f, 0}}));
}

void RegisterColorChangeableBead() {
    RegisterItemPool<ColorChangeableBead>("ColorChangeableBead", kItemPoolSize, "", DressColorChangeableBead);
    RegisterItemKind<ColorChangeableBead>(EItemType::ColorChangeableBead, "ColorChangeableBead",
                                          [](ColorChangeableBead& bead, const ItemOrder& order) {
                                              bead.SetItemColor(order.Color());
                                              bead.SetData();
                                              order.CountOnBoard();
                                          });
    // Callers in the board code can reach the bead's static SetColorList through this hook without
    // knowing the bead's class.
    Local<ItemHooks>().SetColorList = ColorChangeableBead::SetColorList;
}

}  // namespace

void RegisterTurning() {
    RegisterClock();
    RegisterCompass();
    RegisterDuck();
    RegisterColorChangeableBead();
}

// Adds the four rows at the end, so the kinds already in the list keep their order. A new kind
// here needs its own call in RegisterTurning too. Clock alone lies in the Fill layer; the other
// three are Inside.
void DeclareTurning(ItemKindList& kinds) {
    using enum EItemLayer;
    using enum ECard;
    // clang-format off
    kinds.insert(kinds.end(), {
        {.type = EItemType::Clock, .word = "Clock", .layer = Fill, .card = Introduced, .goal = GoalBySubType("ClockSprites")},
        {.type = EItemType::Compass, .word = "Compass", .layer = Inside, .card = Introduced, .goal = GoalBySubType("CompassSprites")},
        {.type = EItemType::Duck, .word = "Duck", .layer = Inside, .card = Introduced, .goal = GoalBySubType("DuckSprites")},
        {.type = EItemType::ColorChangeableBead, .word = "ColorChangeableBead", .layer = Inside, .card = Introduced, .goal = GoalBySubType("ColorChanageableBeadSprites")},
    });
    // clang-format on
}

}  // namespace yumbo
