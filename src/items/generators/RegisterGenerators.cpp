/*
 * Registers three generator items: each gets a pool with a dressing function, then a kind whose
 * callback calls the item's SetData. The dressing functions build child nodes below the item's
 * body, store pointers to them in the item's fields and add clips under the item class's own clip
 * names. Item code can thus reach its parts through those fields and change its look by playing a
 * clip by name. DeclareGenerators separately lists the same three kinds with their layer, card and
 * goal picture.
 */
#include "board/api/EItemType.h"
#include "items/RegisterItems.h"
#include "items/common/ItemKit.h"
#include "items/generators/BallCannon.h"
#include "items/generators/BubbleGenerator.h"
#include "items/generators/FoodThrower.h"

namespace yumbo {
namespace {

Clip Rattle(const char* name, Node& target, float degrees) {
    return Clip(name)
        .OnLayer(kStateLayer)
        .Loop()
        .Rotate(target, {{0, 0}, {0.05f, degrees}, {0.15f, -degrees}, {0.2f, 0}});
}

// A steady stream of small things that rise and fade.
ParticleSettings Rising(const char* sprite, float rate, float size) {
    // The size argument is the upper limit: 0.13 gives sizes from 0.091 to 0.13. The directions
    // form a fan of 30 degrees centred on 90.
    return {.sprites = {Sprite(sprite)},
            .rate = rate,
            .loop = true,
            .area = Px(60, 6),
            .lifetime = {0.6f, 0.9f},
            .direction = {75, 105},
            .speed = {0.3f, 0.5f},
            .size = {size * 0.7f, size},
            .endScale = 1.5f,
            .fadeIn = 0.2f,
            .fadeOut = 0.5f};
}

// The wicks are children of the barrel, so they follow its shake and recoil. They are stored from
// the highest point of the fuse to the lowest, and code that lights or hides them in turn depends
// on that order.
void DressCannon(BallCannon& cannon) {
    Node& barrel = AddJointedPart(BodyOf(cannon), "Barrel", "items/cannon_barrel", Px(-8, -14)).GetNode();
    AddPart(BodyOf(cannon), "Carriage", "items/cannon_carriage");
    // The flame creeps down the fuse.
    for (const Vec2& at : {Px(-30, 50), Px(-26, 36), Px(-18, 28)}) {
        Node& wick = AddPart(barrel, "Wick", "items/cannon_spark", at).GetNode();
        // Both pulses fill the 0.6 seconds of the spin: up to 1.3 in the first half, down to 0.8
        // in the second.
        wick.Add<Animation>().Autoplay(
            Clip("Sputter").Loop().Spin(wick, 0.6f, -90).Pulse(wick, 0, 0.3f, 1.3f).Pulse(wick, 0.3f, 0.3f, 0.8f));
        cannon._wicks.push_back(&wick);
    }
    // The two path points are bare nodes on the body, not on the barrel, so recoil and rattling do
    // not shift where a ball appears.
    cannon._ballCreatePoint = &BodyOf(cannon).AddChild("Muzzle");
    cannon._ballCreatePoint->SetLocalPosition(Px(36, 28));
    cannon._nearStartPoint = &BodyOf(cannon).AddChild("PastMuzzle");
    cannon._nearStartPoint->SetLocalPosition(Px(200, 220));

    const auto state = [](const char* name) { return Clip(name).OnLayer(kStateLayer); };
    // The start shake ends at scale 1.12 with no key back to 1, and the looping shake keys only
    // rotation. The shot kicks the barrel down and left, away from the muzzle at (36, 28), within
    // 0.06 seconds and lets it spring back by 0.4.
    cannon.GetAnimation()
        .AddClip(state(BallCannon::CANNON_IDLE_ANIMATION).Rest(barrel))
        .AddClip(state(BallCannon::CANNON_START_SHAKE_ANIMATION).Scale(barrel, {{0, 1}, {0.2f, 1.12f, Ease::OutBack}}))
        .AddClip(Rattle(BallCannon::CANNON_SHAKE_ANIMATION, barrel, 4))
        .AddClip(state(BallCannon::CANNON_FIRE_ANIMATION)
                     .Squash(barrel, 0, 0.4f, 0.25f)
                     .Move(barrel, {{0, {}}, {0.06f, Px(-12, -10), Ease::OutQuad}, {0.4f, {}, Ease::OutBack}}));
}

void DressBubbleGenerator(BubbleGenerator& washer) {
    // The machine hangs under the body so that it can rattle while a tap shakes it.
    Node& body = BodyOf(washer);
    Node& machine = AddPart(body, "Machine", "items/washer").GetNode();
    Node& drum = AddPart(machine, "Drum", "items/washer_drum", Px(0, -14)).GetNode();
    // The drum has an Animation of its own, so its spin does not depend on which state clip the
    // washer plays. A turn takes 1.6 seconds, or 0.45 when fast.
    washer._rotationEffectAnimation =
        &drum.Add<Animation>()
             .AddClip(Clip(BubbleGenerator::ROTATE_ANIMATION).Loop().Spin(drum, 1.6f))
             .AddClip(Clip(BubbleGenerator::FAST_ROTATE_ANIMATION).Loop().Spin(drum, 0.45f));
    // Stored from left to right, 22 pixels apart.
    for (float x : {-32.f, -10.f, 12.f})
        washer._lamps.push_back(&AddPart(machine, "Lamp", "items/washer_lamp", Px(x, 40)).GetNode());
    // The suds hang on the body, so they do not rattle with the machine.
    washer._bubbleParticle = &AddParticles(body, "Suds", Rising("items/bubble_blown", 6, 0.13f), Px(0, 20)).GetNode();
    // The Machine part is the visible picture, so the item's own renderer is switched off.
    washer.GetSpriteRenderer().SetEnabled(false);

    // Each state clip keys the machine's rotation to 0. Without that, a clip that follows a rattle
    // could leave the machine tilted at the angle where the loop was cut off.
    const auto state = [&](const char* name) { return Clip(name).OnLayer(kStateLayer).Rotate(machine, {{0, 0}}); };
    washer.GetAnimation()
        .AddClip(state(BubbleGenerator::BUBBLE_GENERATOR_IDLE_ANIMATION).Scale(machine, {{0, 1}}))
        .AddClip(state(BubbleGenerator::BUBBLE_GENERATOR_Collect_ANIMATION).Squash(machine))
        .AddClip(Rattle(BubbleGenerator::BUBBLE_GENERATOR_SHAKE_ANIMATION, machine, 3))
        .AddClip(Rattle(BubbleGenerator::BUBBLE_GENERATOR_LAST_SHAKE_ANIMATION, machine, 6))
        .AddClip(state(BubbleGenerator::GENERAT_BUBBLE_ANIMATION).Squash(machine, 0, 0.5f, 0.25f));
}

void DressFoodThrower(FoodThrower& thrower) {
    Node& body = BodyOf(thrower);
    Node& pot = AddPart(body, "Pot", "items/food_pot_back").GetNode();
    // The seat carries the offset and the 0.62 scale, so clips can move and scale the food about
    // its own zero position and full size without undoing either.
    Node& seat = pot.AddChild("Seat");
    seat.SetLocalPosition(Px(0, 24));
    seat.SetLocalScale(0.62f);
    Node& food = AddPart(seat, "Food", "").GetNode();
    AddPart(pot, "Front", "items/food_pot_front");
    Node& fire = AddPart(body, "Fire", "items/food_pot_fire", Px(0, -40)).GetNode();
    fire.Add<Animation>().Autoplay(Clip("Flicker").Loop().Squash(fire, 0, 0.5f, 0.1f));
    thrower._foodTransform = &food;
    // This is a sprite with a looping flicker, not a particle emitter like the steam.
    thrower._fireParticle = &fire;
    thrower._streamParticle = &AddParticles(body, "Steam", Rising("fx/puff", 4, 0.12f), Px(0, 36)).GetNode();

    const auto state = [&](const char* name) { return Clip(name).OnLayer(kStateLayer).Rotate(pot, {{0, 0}}); };
    // The fire start has a layer of its own above the states. The boil's hop lasts 0.2 seconds, as
    // long as one rattle, so the two loop in step.
    thrower.GetAnimation()
        .AddClip(state(FoodThrower::kIdleAnimation).Rest(food))
        .AddClip(Clip(FoodThrower::FIRE_START_ANIMATION).OnLayer(kStateLayer + 1).Squash(pot))
        .AddClip(Rattle(FoodThrower::BOIL_MEAT_ANIMATION, pot, 4).Hop(food, Px(0, 16).y, 0, 0.2f))
        .AddClip(state(FoodThrower::RESET_ANIMATION).Squash(pot, 0, 0.4f, 0.25f).PopIn(food, 0.6f));
}

}  // namespace

// A kind repeats the name given to its pool, so change both together. Only the cannon reads the
// order, for its subtype; the other two set themselves up without it.
void RegisterGenerators() {
    RegisterItemPool<BallCannon>("BallCannon", kItemPoolSize, "items/plinth", DressCannon);
    RegisterItemKind<BallCannon>(EItemType::BallGenerator, "BallCannon",
                                 [](BallCannon& cannon, const ItemOrder& order) { cannon.SetData(order.subType); });

    RegisterItemPool<BubbleGenerator>("BubbleGenerator", kItemPoolSize, "", DressBubbleGenerator);
    RegisterItemKind<BubbleGenerator>(EItemType::BubbleGenerator, "BubbleGenerator",
                                      [](BubbleGenerator& washer, const ItemOrder&) { washer.SetData(); });

    RegisterItemPool<FoodThrower>("FoodThrower", kItemPoolSize, "items/plinth", DressFoodThrower);
    RegisterItemKind<FoodThrower>(EItemType::FoodThrower, "FoodThrower",
                                  [](FoodThrower& pot, const ItemOrder&) { pot.SetData(); });
}

// Entries are appended, so kinds already in the list stay. Only the bubble generator has a goal
// picture.
void DeclareGenerators(ItemKindList& kinds) {
    using enum EItemLayer;
    using enum ECard;
    // clang-format off
    kinds.insert(kinds.end(), {
        {.type = EItemType::BallGenerator, .word = "BallGenerator", .layer = Fill, .card = Introduced, .goal = kNoGoalPicture},
        {.type = EItemType::BubbleGenerator, .word = "BubbleGenerator", .layer = Fill, .card = Introduced, .goal = GoalEntry(kOtherItemSprites, 11)},
        {.type = EItemType::FoodThrower, .word = "FoodThrower", .layer = Fill, .card = Introduced, .goal = kNoGoalPicture},
    });
    // clang-format on
}

}  // namespace yumbo
