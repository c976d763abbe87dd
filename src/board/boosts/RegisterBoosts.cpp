/*
 * Gives the three boosts their pools, their makers and their rows in the list of item kinds. The
 * pools get BuildBoost, which dresses rocket, bomb and cube alike with rays, sparks, a halo and
 * two clips. A maker then takes an item from its pool by name, readies it with OnCreate and its
 * type or colour, and counts it against the goal limit. The names and the item types tie these
 * parts together, so a change to one has to be made in the others too.
 */
#include "board/boosts/RegisterBoosts.h"

#include "board/api/EItemType.h"
#include "board/boosts/Bomb.h"
#include "board/boosts/Cube.h"
#include "board/boosts/Rocket.h"
#include "board/factory/ItemFactory.h"
#include "board/item/ItemTemplate.h"
#include "engine/anim/Animation.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"

namespace yumbo {
namespace {

constexpr Color kSparkGold = Color::Hex(0xffe45c);

Node& AddHighlight(Node& root) {
    Node& highlight = root.AddChild("Highlight");
    highlight.AddChild("Rays").Add<SpriteRenderer>(Sprite("board/boost_rays"), -1);
    // The pulses at 0 and at 2 together fill the same 4 as the spin, so both have ended when the
    // loop starts again.
    highlight.Add<Animation>().Autoplay(Clip("Glow").Spin("Rays", 4).Pulse("Rays", 0, 2).Pulse("Rays", 2, 2).Loop());
    return highlight;
}

Node& AddStartParticle(Node& root) {
    Node& node = root.AddChild("StartParticle");
    // A single burst of 10 that turns itself off when done, so it has to be activated again for
    // another show.
    node.Add<ParticleSystem>(ParticleSettings{.sprites = {Sprite("fx/spark"), Sprite("fx/star")},
                                              .burst = 10,
                                              .radius = 0.15f,
                                              .lifetime = {0.35f, 0.55f},
                                              .speed = {1.2f, 2.2f},
                                              .drag = 4,
                                              .size = {0.14f, 0.24f},
                                              .endScale = 0.3f,
                                              .spin = {-200, 200},
                                              .colors = {Color::White(), kSparkGold},
                                              .sortingOrder = 2,
                                              .whenDone = WhenDone::Deactivate});
    return node;
}

// Both nodes are handed to the boost through its own pointers, since later code reaches them there
// and not by name.
void BuildBoost(Boost& boost) {
    boost._highlightParticle = &AddHighlight(boost.GetNode());
    boost._startParticle = &AddStartParticle(boost.GetNode());
    // Without it a dark bomb would read as a gap in the board.
    AddSprite(boost, "Halo", "board/boost_halo", {0, -0.02f}, -2).GetNode().SetLocalScale(1.15f);
    // Both clips end at scale 1, so the body is left at its normal size. The first swells from 0.5
    // to 1.3 and settles at 0.3. The second grows from nothing to 2.2, dips to 0.85 at 0.333 just
    // as its turn from -40 reaches 0, and settles at 0.5.
    boost.GetAnimation()
        .AddClip(Clip(std::string(Boost::kGrowAnimationName)).Scale(ITEM_BODY, {{0, 0.5f}, {0.12f, 1.3f}, {0.3f, 1}}))
        .AddClip(Clip(std::string(Boost::kBuiltUpAnimationName))
                     .Scale(ITEM_BODY, {{0, 0}, {0.18f, 2.2f}, {0.333f, 0.85f}, {0.5f, 1}})
                     .Rotate(ITEM_BODY, {{0, -40}, {0.333f, 0}}));
}

// The sub-type is cast without a check, so the order must carry a valid ETypeRoket value.
// SetRocketType also picks the sprite.
Item& GenerateRocket(const ItemOrder& order) {
    Rocket& rocket = order.Take<Rocket>(Boost::ROCKET_NAME);
    rocket.SetRocketType(static_cast<ETypeRoket>(order.subType));
    rocket.OnCreate();
    order.ConsumeGoalLimit();
    return rocket;
}

Item& GenerateBomb(const ItemOrder& order) {
    Bomb& bomb = order.Take<Bomb>(Boost::BOMB_NAME);
    bomb.OnCreate();
    order.ConsumeGoalLimit();
    return bomb;
}

// Here the colour is set after OnCreate, while the rocket gets its type before it. The goal limit
// is told the sub-type as well, which rocket and bomb leave out.
Item& GenerateCube(const ItemOrder& order) {
    Cube& cube = order.Take<Cube>(Boost::CUBE_NAME);
    cube.OnCreate();
    cube.SetColorType(order.Color());
    order.ConsumeGoalLimit(order.subType);
    return cube;
}

}  // namespace

// The names must be the ones that the makers pass to Take.
void RegisterBoosts() {
    RegisterItemPool<Rocket>(Boost::ROCKET_NAME, 20, "", BuildBoost);
    RegisterItemPool<Bomb>(Boost::BOMB_NAME, 20, "board/bomb", BuildBoost);
    RegisterItemPool<Cube>(Boost::CUBE_NAME, 4, "", BuildBoost);
    RegisterItemKind(EItemType::Rocket, GenerateRocket);
    RegisterItemKind(EItemType::Bomb, GenerateBomb);
    RegisterItemKind(EItemType::Cube, GenerateCube);
}

// Appends to the list and keeps what is already in it. The number in a goal entry does not follow
// the order of the rows: rocket is 0, bomb 1 and cube 2.
void DeclareBoosts(ItemKindList& kinds) {
    // No card introduces them: the tutorials of the first levels do. Levels place rockets and bombs; a cube is only
    // ever made in play.
    using enum EItemLayer;
    using enum ECard;
    // clang-format off
    kinds.insert(kinds.end(), {
        {.type = EItemType::Bomb, .word = "Bomb", .layer = Inside, .card = WithoutCard, .goal = GoalEntry("BoostSprites", 1)},
        {.type = EItemType::Rocket, .word = "Rocket", .layer = Inside, .card = WithoutCard, .goal = GoalEntry("BoostSprites", 0)},
        {.type = EItemType::Cube, .word = "Cube", .layer = Inside, .card = NotPlaced, .goal = GoalEntry("BoostSprites", 2)},
    });
    // clang-format on
}

}  // namespace yumbo
