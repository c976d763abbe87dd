/*
 * Sets up five blockers for play and declares their facts. RegisterBlockers calls one function for
 * each item, which registers its pool, its effects and a maker that readies an item for an
 * ItemOrder. The Dress functions, handed to the pools, add the child nodes and clips that the item
 * classes later drive. Effects and clips are found by name, so both sides use the constants of the
 * item class. DeclareBlockers works apart from this and only appends to the list it is given.
 */
#include "board/api/EItemType.h"
#include "framework/pools/PoolRegistry.h"
#include "items/RegisterItems.h"
#include "items/blockers/Chicken.h"
#include "items/blockers/Gum.h"
#include "items/blockers/Pumpkin.h"
#include "items/blockers/Safe.h"
#include "items/blockers/Snowy.h"
#include "items/common/ItemKit.h"
#include "presentation/effects/EffectKit.h"

namespace yumbo {
namespace {

void RegisterGum() {
    RegisterItemPool<Gum>("Gum", kItemPoolSize, "items/gum_wrapped");
    // One effect for each hit: the box bursts when the gum is unwrapped, the gum itself when it is
    // destroyed.
    RegisterBreakEffect(Gum::GUMBOX_PARTICLE, {.pieces = {"fx/confetti"}, .colors = {0x22c7b2, 0xf4f7ff}});
    RegisterBreakEffect(Gum::GUM_PARTICLE, {.pieces = {"fx/drop", "fx/dot"}, .colors = {0xff6fb0, 0xffb8dc}});
    RegisterItemKind<Gum>(EItemType::Gum, "Gum", [](Gum& gum, const ItemOrder& order) {
        // The reset comes first, since a gum that has been used is left unwrapped with its hits
        // spent.
        gum.ResetItem();
        order.CountOnBoard();
        order.ConsumeGoalLimit();
    });
}

// Plays when the hen is destroyed with isEmit set. It shows one whole egg instead of scattered
// pieces, so it has its own builder and is registered through RegisterPool.
void BuildGoldenEgg(Node& root) {
    Node& egg = effect::AddPicture(root, "Egg", {.sprite = "items/golden_egg"});
    effect::AddParticles(root, "Stars", effect::Stars(6, 0.5f));
    effect::PlayOnce(root, Clip().Rest(egg).PopIn(egg).Hop(egg, 0.25f).Shake(egg, 0.3f).FadeOut(egg, 0.6f));
}

void RegisterChicken() {
    RegisterItemPool<Chicken>("Chicken", kItemPoolSize, "items/hen_1");
    RegisterBreakEffect(Chicken::FEATHER_PARTICLE_NAME, {.pieces = {"items/feather"}, .size = 0.24f, .gravity = 0});
    RegisterPool({PARTICLE_BUNDLE_NAME, std::string(Chicken::GOLDEN_EGG_PARTICLE_NAME), kItemPoolSize}, BuildGoldenEgg);
    // The kind is Pig, as Chicken::Type returns, while the pool goes by Chicken. The pool name has
    // to match the one registered above.
    RegisterItemKind<Chicken>(EItemType::Pig, "Chicken", [](Chicken& chicken, const ItemOrder& order) {
        // For a hen metaData carries the number of lives, which SetLifeCount checks against 1 to
        // 0xFFFF.
        chicken.SetLifeCount(order.metaData);
        order.CountOnBoard();
        order.ConsumeGoalLimit(order.subType);
    });
}

// Adds the glow and sparks of the lit pumpkin and wires them to its two node fields. ShowLayers
// uses both without a null check, so they must be set before the first ResetPumpkin.
void DressPumpkin(Pumpkin& pumpkin) {
    Node& glow = AddPart(BodyOf(pumpkin), "Glow", "items/pumpkin_glow").GetNode();
    // The fade starts and ends at 1, so the loop repeats without a jump.
    glow.Add<Animation>().Autoplay(
        Clip("Flicker").Fade(glow, {{0, 1}, {0.3f, 0.4f}, {0.5f, 0.8f}, {0.7f, 0.3f}, {1, 1}}).Loop());
    pumpkin._eyesParticle = &glow;
    pumpkin._changeToEyesParticle =
        &AddParticles(BodyOf(pumpkin), "Sparks", effect::Sparks(10, 0.5f, {effect::kGold, effect::kEmber})).GetNode();
}

void RegisterPumpkin() {
    RegisterItemPool<Pumpkin>("Pumpkin", kItemPoolSize, "items/pumpkin_whole", DressPumpkin);
    RegisterBreakEffect(Pumpkin::FACE_PARTICLE_NAME, {.pieces = {"fx/shard"}, .colors = {0xffc078}, .count = 5});
    RegisterBreakEffect(Pumpkin::DESTROY_PARTICLE_NAME,
                        {.pieces = {"fx/shard", "fx/drop"}, .colors = {0xff8a1f, 0xc2530b, 0xfff08a}, .count = 14});
    RegisterItemKind<Pumpkin>(EItemType::Pumpkin, "Pumpkin", [](Pumpkin& pumpkin, const ItemOrder& order) {
        pumpkin.ResetPumpkin();
        order.CountOnBoard();
        order.ConsumeGoalLimit();
    });
}

void DressSafe(Safe& safe) {
    // The open door is a quarter of its width and slightly taller. Jointed 42 px to the left of
    // the middle, it narrows towards that side and seems to swing on a hinge.
    constexpr Vec2 kAjar{0.25f, 1.08f};
    Node& body = BodyOf(safe);
    Node& door = AddJointedPart(body, "Door", "items/safe_door", Px(-42, 0)).GetNode();
    Node& chain = AddPart(body, "Chain", "items/safe_chain").GetNode();
    // The idle clip rests the door and the chain because the upgrade clip leaves the one narrowed
    // and the other faded; a reused safe would otherwise start open. In the upgrade the chain
    // swells until 0.15 while the door moves from 0.08 to 0.35, so the two overlap.
    safe.GetAnimation()
        .AddClip(Clip(Safe::ANIMATION_IDLE).Rest(door).Rest(chain))
        .AddClip(Clip(Safe::ANIMATION_UPGRADE)
                     .Squash(body)
                     .Scale(chain, {{0, 1}, {0.15f, 1.4f}})
                     .FadeOut(chain, 0, 0.15f)
                     .Stretch(door, {{0.08f, {1, 1}}, {0.35f, kAjar, Ease::OutBack}}));
}

void RegisterSafe() {
    RegisterItemPool<Safe>("Safe", kItemPoolSize, "items/safe", DressSafe);
    RegisterBreakEffect(Safe::PARTICLE_UPGRADE, {.pieces = {"items/bolt"}, .colors = {0xc3cbe6, 0xf4f7ff}});
    RegisterBreakEffect(Safe::PARTICLE_DESTROY, {.pieces = {"items/safe_coin"}, .count = 12});
    RegisterItemKind<Safe>(EItemType::Safe, "Safe", [](Safe& safe, const ItemOrder&) { safe.SetItem(); });
}

void DressSnowy(Snowy& snowy) {
    Node& body = BodyOf(snowy);
    Node& snow = AddPart(body, "Snow", "items/snow_0").GetNode();
    // One clip for each number of hits taken, 0 to 3, each swapping in the snow picture of the
    // same number. A longer SNOWY_ANIMATIONS needs a further items/snow picture, and also raises
    // the hits that ResetItem gives.
    for (size_t hits = 0; hits < Snowy::SNOWY_ANIMATIONS.size(); ++hits) {
        Clip clip = Clip(Snowy::SNOWY_ANIMATIONS[hits]).Picture(snow, {{0, fmt::format("items/snow_{}", hits)}});
        // The clip for 0 hits is the starting state that ResetItem plays, so it has no squash.
        snowy.GetAnimation().AddClip(hits == 0 ? clip : clip.Squash(body));
    }
}

void RegisterSnowy() {
    RegisterItemPool<Snowy>("Snowy", kItemPoolSize, "items/penguin", DressSnowy);
    RegisterBreakEffect(Snowy::SNOWY_PARTICLE, {.pieces = {"fx/puff", "fx/dot"}, .colors = {0xffffff, 0xd6f2ff}});
    RegisterBreakEffect(
        Snowy::EXPLOSION_PARTICLE,
        {.pieces = {"fx/puff", "fx/star"}, .colors = {0xffffff, 0xb5e8fb}, .count = 14, .extend = [](Node& root) {
             // DestroyItem disables the snowy item at once, so the effect brings its own penguin
             // to hop, spin and vanish.
             Node& penguin = effect::AddPicture(root, "Penguin", {.sprite = "items/penguin"});
             penguin.Add<Animation>().Autoplay(
                 Clip().Rest(penguin).Hop(penguin, 0.45f, 0, 0.5f).Spin(penguin, 0.5f).PopOut(penguin, 0.3f));
         }});
    RegisterItemKind<Snowy>(EItemType::Snowy, "Snowy", [](Snowy& snowy, const ItemOrder& order) {
        snowy.ResetItem();
        order.CountOnBoard();
    });
}

}  // namespace

void RegisterBlockers() {
    RegisterGum();
    RegisterChicken();
    RegisterPumpkin();
    RegisterSafe();
    RegisterSnowy();
}

// The layer is the one an item starts in. Gum starts Inside and moves to the fill place at its
// first hit, while a safe starts as Fill and moves inside.
void DeclareBlockers(ItemKindList& kinds) {
    using enum EItemLayer;
    using enum ECard;
    // clang-format off
    kinds.insert(kinds.end(), {
        {.type = EItemType::Gum, .word = "Gum", .layer = Inside, .card = Introduced, .goal = GoalBySubType("GumSprites")},
        {.type = EItemType::Pig, .word = "Pig", .layer = Inside, .card = Introduced, .goal = GoalEntry("ChickenSprites")},
        {.type = EItemType::Pumpkin, .word = "Pumpkin", .layer = Inside, .card = Introduced, .goal = GoalBySubType("PumpkinSprites")},
        {.type = EItemType::Safe, .word = "Safe", .layer = Fill, .card = Introduced, .goal = GoalBySubType("SafeSprites")},
        {.type = EItemType::Snowy, .word = "Snowy", .layer = Fill, .card = Introduced, .goal = GoalEntry("SnowySprites")},
    });
    // clang-format on
}

}  // namespace yumbo
