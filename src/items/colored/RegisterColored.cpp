/*
 * Makes the countdown bomb, the spinner, the colour pot and the potion available to the board.
 * RegisterColored gives each class its pools, break effects and maker; the Dress functions build
 * the nodes and clips and fill the pointers that the classes use. Static functions of the bomb and
 * the pot go into ItemHooks, through which they can be called without knowing these classes.
 * DeclareColored separately lists the layer, card and goal picture of each kind.
 */
#include "board/api/EItemType.h"
#include "board/item/ItemHooks.h"
#include "engine/core/Local.h"
#include "engine/text/TextRenderer.h"
#include "items/RegisterItems.h"
#include "items/colored/ColorPot.h"
#include "items/colored/MovementBomb.h"
#include "items/colored/Potion.h"
#include "items/colored/Spinner.h"
#include "items/common/ItemKit.h"
#include "presentation/particles/PotionParticleHandler.h"

namespace yumbo {
namespace {

// A white splash that waits for Play.
ParticleSettings Splash(std::string_view sprite) {
    // Shared by spinner and potion. No colour is set here; the potion gives its splash one before
    // each Play.
    return {.sprites = {Sprite(sprite)},
            .burst = 9,
            .duration = 0,
            .playOnEnable = false,
            .radius = 0.2f,
            .lifetime = {0.3f, 0.5f},
            .speed = {1, 2},
            .drag = 4,
            .size = {0.1f, 0.16f}};
}

void DressMovementBomb(MovementBomb& bomb) {
    // The bomb is a Bead as well, so it gets the cube's clips besides its own two.
    AddBeadClips(bomb);
    Node& dial = AddPart(BodyOf(bomb), "Dial", "items/time_bomb_dial", Px(0, -3)).GetNode();
    Node& alarm = AddPart(dial, "Alarm", "items/time_bomb_alarm").GetNode();
    bomb._textCount = &dial.AddChild("Count").Add<TextRenderer>(TextStyle{.size = 50, .wrap = false});
    bomb._textCount->SetSortingOrder(2);
    // The tick clip hides the alarm picture at its start, which clears what an earlier alarm left
    // on a reused bomb. The alarm clip fades from 0.3 to 1 and is back at 0.3 after 0.6 s, so its
    // loop shows no jump.
    bomb.GetAnimation()
        .AddClip(Clip(MovementBomb::kTickAnimation).OnLayer(kStateLayer).Pulse(dial, 0, 0.25f).Fade(alarm, {{0, 0}}))
        .AddClip(Clip(MovementBomb::kAlarmAnimation)
                     .OnLayer(kStateLayer)
                     .Pulse(dial, 0, 0.6f, 1.15f)
                     .Fade(alarm, {{0, 0.3f}, {0.3f, 1}, {0.6f, 0.3f}})
                     .Loop());
}

void RegisterMovementBomb() {
    RegisterItemPool<MovementBomb>("MovementBomb", kItemPoolSize, "items/time_bomb_blue", DressMovementBomb);
    RegisterBreakEffect(MovementBomb::PARTICLE_OBJEC_POOL_NAME, {.pieces = {"items/bolt", "fx/puff"}});
    RegisterItemKind<MovementBomb>(EItemType::BombBead, "MovementBomb", [](MovementBomb& bomb, const ItemOrder& order) {
        bomb.SetItemColor(order.Color());
        // The metaData is the number the countdown starts from. This call also enters the bomb in
        // the table of those that are counted down.
        bomb.SetCount(order.metaData);
    });
    // The hooks take the static functions themselves, so a caller needs ItemHooks but not
    // MovementBomb.
    Local<ItemHooks>().ResetMovementBomb = MovementBomb::ResetMovementBomb;
    Local<ItemHooks>().UpdateBeadBombsTimer = MovementBomb::UpdateBeadBombsTimer;
}

// Gives "Spinner4Pieces" for 4. Registration and maker both get the name from here, so they cannot
// drift apart.
std::string SpinnerPool(int pieces) { return fmt::format("Spinner{}Pieces", pieces); }

// The pieces run clockwise from the top.
void DressSpinner(Spinner& spinner, int pieces) {
    Node& wheel = BodyOf(spinner);
    for (int i = 0; i < pieces; ++i) {
        Node& marker = AddPart(wheel, "Marker", fmt::format("items/spinner_{}_marker", pieces)).GetNode();
        // Negative angles turn clockwise. Four markers stand at 0, -90, -180 and -270 degrees;
        // with five the step is 72. The order in `_pieces` follows the same way round.
        marker.SetLocalRotation(-360.f * static_cast<float>(i) / static_cast<float>(pieces));
        spinner._pieces.push_back(&marker);
    }
    AddPart(wheel, "Hub", "items/spinner_hub");
    spinner._piecesParticle = &AddParticles(spinner.GetNode(), "Splash", Splash("fx/star"));
    // Two full turns that slow down and end at angle 0, so the markers finish where they were
    // built.
    spinner.GetAnimation().AddClip(
        Clip(Spinner::kRotateAnimation).Rotate(wheel, {{0, 720}, {0.7f, 0, Ease::OutCubic}}));
}

void RegisterSpinner() {
    constexpr int kFewest = 4;
    constexpr int kMost = 5;
    for (int pieces : {kFewest, kMost}) {
        // The lambda takes the number by value, since it may run after this round of the loop has
        // ended.
        RegisterItemPool<Spinner>(SpinnerPool(pieces), kItemPoolSize, fmt::format("items/spinner_{}", pieces),
                                  [pieces](Spinner& spinner) { DressSpinner(spinner, pieces); });
    }
    // The wheel also works with six pieces, though no level can place one.
    for (int pieces = kFewest; pieces <= COLOR_COUNT; ++pieces) {
        // Three shards for each piece: 12, 15 or 18. The list of colours is cut to one for each
        // piece, so a wheel of four keeps the first four.
        BreakEffect effect{.pieces = {"fx/shard"},
                           .colors = {0x2f9bf0, 0x55c232, 0xffcb21, 0xf2403f, 0xa555ee, 0xff8a1f},
                           .count = 3 * pieces};
        effect.colors.resize(pieces);
        RegisterBreakEffect(Spinner::DestroyEffectName(pieces), effect);
    }
    RegisterItemKind(EItemType::Spinner, [](const ItemOrder& order) -> Item& {
        // A wrong number is logged, but a wheel is still made: 3 gives the one with four pieces, 6
        // the one with five.
        if (order.subType != kFewest && order.subType != kMost)
            Log::Error("There is no spinner of {} pieces", order.subType);
        Spinner& spinner = order.Take<Spinner>(SpinnerPool(order.subType >= kMost ? kMost : kFewest));
        spinner.ResetPieces();
        return spinner;
    });
}

void RegisterColorPot() {
    RegisterItemPool<ColorPot>("ColorPot", kItemPoolSize, "items/color_pot_blue");
    RegisterBreakEffect(ColorPot::kParticleName, {.pieces = {"fx/shard"}, .count = 12, .size = 0.24f});
    RegisterItemKind<ColorPot>(EItemType::ColorPot, "ColorPot",
                               [](ColorPot& pot, const ItemOrder& order) { pot.SetItemColor(order.Color()); });
    // What a pot leaves behind does not come with its order but from the table set through this
    // hook, which must be filled before a pot breaks.
    Local<ItemHooks>().SetPotGenerationData = ColorPot::SetPotGenerationData;
}

void DressPotion(Potion& potion) {
    Node& body = BodyOf(potion);
    // The blue sprites of liquid and stopper are a first picture; Potion::ChangeColor swaps them
    // for those of the colour it gets.
    potion._potionColoredSprite = &AddPart(body, "Liquid", "items/potion_liquid_blue", Px(0, -14));
    AddPart(body, "Shine", "items/potion_shine");
    potion._potionHeadColoredSprite = &AddPart(body, "Stopper", "items/potion_stopper_blue", Px(0, 47));
    potion._blastParticle = &AddParticles(body, "Splash", Splash("fx/drop"));
    // At 12 a second and a life of 0.6 s, about seven bubbles are in the flask at a time. They
    // wait until the flask is filled.
    potion._bubbleParticle = &AddParticles(body, "Bubbles",
                                           {.sprites = {Sprite("fx/ring")},
                                            .rate = 12,
                                            .playOnEnable = false,
                                            .area = Px(50, 20),
                                            .lifetime = 0.6f,
                                            .direction = 90,
                                            .speed = {0.2f, 0.5f},
                                            .size = {0.05f, 0.09f}},
                                           Px(0, -25));

    Node& liquid = potion._potionColoredSprite->GetNode();
    Node& stopper = potion._potionHeadColoredSprite->GetNode();
    // The first two clips hold the state, empty or filled, on kStateLayer. The two shakes are not
    // put on that layer and touch neither Show track, so a shake does not change what is visible.
    // On filling, the liquid grows from 0 to full size in 0.3 s, and the stopper pops in from 0.15
    // s.
    potion.GetAnimation()
        .AddClip(Clip(Potion::POTION_DEFAULT_STATE_ANIMATION)
                     .OnLayer(kStateLayer)
                     .Show(liquid, {{0, false}})
                     .Show(stopper, {{0, false}}))
        .AddClip(Clip(Potion::POTION_CHANGE_COLOR_ANIMATION)
                     .OnLayer(kStateLayer)
                     .Show(liquid, {{0, true}})
                     .Show(stopper, {{0, true}})
                     .Scale(liquid, {{0, 0}, {0.3f, 1, Ease::OutQuad}})
                     .PopIn(stopper, 0.15f))
        .AddClip(Clip(Potion::POTION_EMPTY_SHAKE_ANIMATION).Shake(body, 0, 0.35f, 7))
        .AddClip(Clip(Potion::POTION_COLORED_SHAKE_ANIMATION).Squash(body, 0, 0.26f, 0.1f).Shake(liquid, 0, 0.6f, 22));
}

void RegisterPotion() {
    RegisterItemPool<Potion>("Potion", kItemPoolSize, "items/potion_flask", DressPotion);
    RegisterBreakEffect(Potion::POTION_DESTROY_PARTICLE,
                        {.pieces = {"items/potion_drop_blue"}, .count = 14, .extend = [](Node& root) {
                             // Potion::DestroyItem asks the spawned effect for this handler with
                             // Require, so it has to be added here. It works on the effect's own
                             // particle system.
                             root.Add<PotionParticleHandler>()._particles = {&root.Require<ParticleSystem>()};
                         }});
    // Nothing is read from the order: a potion starts empty and gets its colour in play.
    RegisterItemKind<Potion>(EItemType::Potion, "Potion", [](Potion& potion, const ItemOrder&) { potion.ResetData(); });
}

}  // namespace

void RegisterColored() {
    RegisterMovementBomb();
    RegisterSpinner();
    RegisterColorPot();
    RegisterPotion();
}

// Adds to the end of the list. The bomb has no goal picture, in line with its DestroyItem, which
// never counts it. The spinner's picture depends on its subtype: entry 5 for five pieces, entry 8
// for any other number.
void DeclareColored(ItemKindList& kinds) {
    using enum EItemLayer;
    using enum ECard;
    // clang-format off
    kinds.insert(kinds.end(), {
        {.type = EItemType::BombBead, .word = "BombBead", .layer = Inside, .card = Introduced, .goal = kNoGoalPicture},
        {.type = EItemType::Spinner, .word = "Spinner", .layer = Fill, .card = Introduced, .goal = GoalChosenBy(kOtherItemSprites, [](int subType) { return subType == 5 ? 5 : 8; })},
        {.type = EItemType::ColorPot, .word = "ColorPot", .layer = Fill, .card = Introduced, .goal = GoalEntry("PotSprites")},
        {.type = EItemType::Potion, .word = "Potion", .layer = Inside, .card = Introduced, .goal = GoalEntry("PotionSprites")},
    });
    // clang-format on
}

}  // namespace yumbo
